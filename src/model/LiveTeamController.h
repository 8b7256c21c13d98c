#pragma once

#include <string>

#include "stage/Geometry.h"

namespace pennant {

enum class TeamLogoType { L = 0, M = 1, S = 2, XS = 3, XXS = 4 };
enum class LiveCardType { Big = 0, Middle = 1, Small = 2 };

/// The images and the colour that stand for a club.
namespace LiveTeamController {

/// Empty for a value that is no size.
std::string getTeamLogoImgPath(const std::string& teamCode, TeamLogoType size);

// The three frames of a normal card's front, and the background of every front.
std::string getCostFrameImgPath(const std::string& teamCode, LiveCardType card);
std::string getNameFrameImgPath(const std::string& teamCode, LiveCardType card);
std::string getTeamLogoFrameImgPath(const std::string& teamCode, LiveCardType card);
std::string getCardBg(const std::string& teamCode, LiveCardType card);

/// Black for a code that is not one of the 30.
Color getTeamColor(const std::string& teamCode);

}  // namespace LiveTeamController

}  // namespace pennant
