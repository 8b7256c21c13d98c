#pragma once

#include <string>

#include "model/LiveTeamController.h"
#include "screens/live/model/LivePlayerSet.h"
#include "widget/View.h"

/// The front of a Live card. It has one layout for each class of grade and each size.
namespace pennant::FrontPlayerCardController {

/// The card layout of a size, among those whose names begin and end alike.
std::string layoutPath(std::string_view prefix, LiveCardType type, std::string_view suffix);
/// Empty for a grade of no known class.
std::string getFrontCCBIPath(const std::string& grade, LiveCardType type);
/// The layout behind the photo, which shows the grade.
std::string getGradeBackGroundPath(const std::string& grade, LiveCardType type);

/// Fills a front without changing its layout.
void setFrontPlayerCard(View front, const LivePlayerSet& set, LiveCardType type);
void setGradeBackGround(View front, const std::string& grade, LiveCardType type, const std::string& teamCode);
void setNoEarnedLp(View front, bool on);

/// Plays "in", "tuto_out_01" (picked) or "tuto_out_02" (passed over); a blank front has none of them.
void runAnim(View front, std::string_view timeline);
/// Starts the shimmer of the grade.
void animGradeBackGround(View front, LiveCardType type);

}  // namespace pennant::FrontPlayerCardController
