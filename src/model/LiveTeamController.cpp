/*
 * Builds the image paths of club logos and card parts from a club code, and looks up the club's
 * colour. Nothing is loaded or checked here.
 */
#include "model/LiveTeamController.h"

#include <fmt/format.h>

#include <array>

#include "model/ClubTable.h"

namespace pennant::LiveTeamController {

namespace {

constexpr const char* kImages = "server/common/images_v2/";

// Part "t" of a small card for code "ABC" gives
// "server/common/images_v2/live_card_prame_s_t/live_card_ABC.png". Big and Middle share the images
// without "_s".
std::string framePath(const char* part, const std::string& teamCode, LiveCardType card) {
    return fmt::format("{}live_card_prame{}_{}/live_card_{}.png", kImages, card == LiveCardType::Small ? "_s" : "",
                       part, teamCode);
}

}  // namespace

std::string getTeamLogoImgPath(const std::string& teamCode, TeamLogoType size) {
    // Must follow the order of TeamLogoType, whose value is the index.
    constexpr std::array kSizes{"L", "M", "S", "XS", "XXS"};
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(size);
    return index < kSizes.size() ? fmt::format("{}LiveTeamCode/Logo{}/{}.png", kImages, kSizes[index], teamCode) : "";
}

std::string getCostFrameImgPath(const std::string& teamCode, LiveCardType card) {
    return framePath("t", teamCode, card);
}

std::string getNameFrameImgPath(const std::string& teamCode, LiveCardType card) {
    return framePath("b", teamCode, card);
}

std::string getTeamLogoFrameImgPath(const std::string& teamCode, LiveCardType card) {
    return framePath("b_l", teamCode, card);
}

std::string getCardBg(const std::string& teamCode, LiveCardType card) {
    return fmt::format("{}live_card_bg/{}_bg_{}.png", kImages, card == LiveCardType::Small ? "S/card_s" : "M/card",
                       teamCode);
}

Color getTeamColor(const std::string& teamCode) {
    const Club* club = findClub(teamCode);
    return club ? club->color : Color{0, 0, 0};
}

}  // namespace pennant::LiveTeamController
