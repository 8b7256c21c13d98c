/*
 * Lets the user rename the club for gems and change its greeting. The price shown by the get route
 * and the one taken by rename come from the same constant.
 */
#include <algorithm>

#include "base/Utf8.h"
#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kRenamePrice = 50;
constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestName = 20;

JSONNode rename(World& world, const Request& request) {
    const std::string name = request.text("teamName");
    // Both bounds are inclusive: lengths 2 and 20 pass, 1 and 21 are refused.
    const std::size_t length = pennant::utf8::length(name);
    if (length < kShortestName) throw Refusal{"INVALID_TEAM_NAME_LENGTH_MIN"};
    if (length > kLongestName) throw Refusal{"INVALID_TEAM_NAME_LENGTH_MAX"};
    if (std::ranges::count(world.catalogue.clubs, name, &ClubInfo::name) > 0) throw Refusal{"DUPLICATE_TEAM_NAME"};
    Club& club = world.club();
    // Paid after the length and duplicate checks, so a name they refuse costs nothing.
    club.pay("CASH", kRenamePrice);
    club.name = name;
    return object({{"teamName", club.name}, {"cash", club.cash}});
}

JSONNode changeGreeting(World& world, const Request& request) {
    world.club().greeting = request.text("greeting");
    return object({{"greeting", world.club().greeting}});
}

}  // namespace

void addOptionsRoutes(Routes& routes) {
    routes.get("/teams/@me/teamName", [](World&, const Request&) {
        return object({{"item", object({{"cash", kRenamePrice}})}});
    });
    routes.post("/teams/teamInfo/changeTeamName", rename);
    routes.post("/teams/@me/greeting", changeGreeting);
}

}  // namespace practice
