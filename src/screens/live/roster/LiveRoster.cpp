/*
 * Turns the server's answer into the line-up, its cards and the facts of the day, then works out
 * cost and eligibility from them. The constructor gathers starting pitchers, clubs with a game and
 * injured persons into `day`, which earnsNoPoints consults later.
 */
#include "screens/live/roster/LiveRoster.h"

#include "base/Clamped.h"
#include "base/Json.h"
#include "screens/live/schedule/LiveScheduleController.h"

namespace pennant {
namespace {

constexpr int kDefaultMaxCost = 80;

}  // namespace

LiveRoster::LiveRoster(const JSONNode& answer)
    : cards(answer["teamRoster"]),
      matches(listOf<ScheduleMatch>(answer["schedules"])),
      maxCost(answer["maxCost"].asInt(kDefaultMaxCost)) {
    setMyRoster(lineUp, answer["teamRoster"]);
    for (const ScheduleMatch& match : matches) {
        for (const auto& side : {match.away, match.home}) {
            if (!side) continue;
            // An id of 0 or less names no pitcher, but the club still counts as playing.
            if (side->kdxPlayerId > 0) day.startingPitcherIds.push_back(side->kdxPlayerId);
            day.clubsWithGame.push_back(side->teamCode);
        }
    }
    LiveScheduleController::sortByStartTime(matches);
    for (const JSONNode& injury : answer["injuries"]) {
        if (injury.has("personId")) day.injuredPersonIds.push_back(injury["personId"].asInt());
    }
}

int LiveRoster::getMyRosterCost() const {
    // Summed in 64 bits and clamped at the end, so large costs cannot wrap around.
    std::int64_t cost = 0;
    for (const LiveSlot& slot : kLiveSlots) {
        if (const auto player = getLivePlayerSetByIndex(slot.tag).kdxPlayer) cost += player->cost;
    }
    return clampToInt(cost);
}

bool LiveRoster::earnsNoPoints(int slot) const {
    const auto player = getLivePlayerSetByIndex(slot).kdxPlayer;
    if (!player) return false;
    // An injury is overlooked for a player listed as a starting pitcher today; a wrong position or
    // a day without a game still counts against him.
    return checkPosition(player->playerPos, slot) || day.checkNoGame(player->teamCode) ||
           (day.checkInjuires(player->personId) && !day.checkStartPitcher(player->kdxPlayerId));
}

}  // namespace pennant
