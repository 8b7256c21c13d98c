/*
 * Builds the path of a logo or flag from a code and puts that image into a node through
 * `replaceImage`. The setters return early on an empty code, so no path is built from one.
 */
#include "widget/TeamController.h"

#include "base/Text.h"
#include "services/QorUtils.h"
#include "stage/Sprite.h"
#include "widget/ArrangingNodes.h"

namespace pennant {

void replaceImage(View node, const std::string& path) {
    // `tryAs`, because a node that is no sprite itself is expected here: its first child is then
    // used.
    const View image = node.tryAs<Sprite>() ? node : node.at(0);
    QorUtils::replaceTexture(image.as<Sprite>(), path);
    if (auto* holder = node.tryAs<QorScaleSpriteNode>()) holder->resize();
}

namespace TeamController {

void setTeamCodeSprite(View node, const std::string& teamCode, TeamLogoType size) {
    if (!teamCode.empty()) replaceImage(node, LiveTeamController::getTeamLogoImgPath(teamCode, size));
}

void setTeamCodeSprite(View node, const std::string& logoName) {
    // The name is lower-cased for the file, so "ABC" loads abc.png; a country is used as it is
    // written.
    if (!logoName.empty()) replaceImage(node, "server/common/images_v2/teamCode2/" + toLower(logoName) + ".png");
}

void setTeamNationSprite(View node, const std::string& country) {
    if (!country.empty()) replaceImage(node, "packaging/common/image/country/" + country + ".png");
}

}  // namespace TeamController

}  // namespace pennant
