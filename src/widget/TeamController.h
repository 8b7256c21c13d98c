#pragma once

#include <string>

#include "model/ClubTable.h"
#include "model/LiveTeamController.h"
#include "widget/View.h"

namespace pennant {

/// Replaces the image of a sprite, or of the sprite that a node holds as its first child, by the copy in the
/// layout's language; a scale-sprite node is fitted again. An empty path and "null" leave the old image.
void replaceImage(View node, const std::string& path);

/// Logos and flags. Each takes a node as `replaceImage` does, and leaves it alone for an empty code.
namespace TeamController {

void setTeamCodeSprite(View node, const std::string& teamCode, TeamLogoType size);
/// The logo on a player's card, by its `cardLogoName`.
void setTeamCodeSprite(View node, const std::string& logoName);
void setTeamNationSprite(View node, const std::string& country);

}  // namespace TeamController

}  // namespace pennant
