/*
 * Reads one day's roster with the points its cards earned, and answers questions about them by
 * slot. Points are filed by card id, so a slot is first turned into its card through roster, which
 * the constructor must fill before it reads any points. Small helpers write the points and move a
 * shown number towards its target.
 */
#include "screens/live/points/DailyPoint.h"

#include <cstdlib>

#include "base/Json.h"
#include "screens/live/model/LivePoints.h"

namespace pennant {
namespace {

constexpr int kLongStep = 10;

}  // namespace

DailyPoint::DailyPoint(const JSONNode& json) : cards(json) {
    const JSONNode team = json["teamPoint"];
    setMyRoster(roster, team);
    totalLp = team["totalLp"].asInt();
    dateId = team["dateId"].asInt();
    for (const LiveSlot& slot : kLiveSlots) {
        const std::int64_t cardId = cardIdOf(roster, slot.tag);
        const JSONNode earned = team["point"][slot.lpKey];
        // An empty slot gets no entry, nor does a card whose key is missing from a filled "point"
        // object; earnedLp then gives 0, not kNoPoints.
        if (cardId == 0 || (team["point"].hasValue() && !earned.isPresent())) continue;
        points[cardId] = earned.isNumber() ? earned.asInt() : kNoPoints;
    }
}

int DailyPoint::earnedLp(int slot) const {
    const auto found = points.find(cardIdOf(roster, slot));
    return found == points.end() ? 0 : found->second;
}

std::int64_t DailyPoint::sumOf(int first, int end) const {
    std::int64_t sum = 0;
    for (int slot = first; slot < end; ++slot) {
        if (earnedLp(slot) != kNoPoints) sum += earnedLp(slot);
    }
    return sum;
}

std::optional<int> DailyPoint::bestSlot() const {
    std::optional<int> best;
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        // Strictly greater, starting from 0: on a tie the first slot wins, and without a gain
        // there is no best.
        if (earnedLp(slot) > (best ? earnedLp(*best) : 0)) best = slot;
    }
    return best;
}

LivePlayerSet DailyPoint::cardOf(int slot) const {
    return cards.getLivePlayerSetByPlayerId(cardIdOf(roster, slot));
}

std::string getLpStr(std::int64_t lp) {
    return lp == 0 ? "+0" : signedPointsText(lp);
}

std::int64_t countTowards(std::int64_t target, std::int64_t shown) {
    if (target == shown) return shown;
    // From 0 to 25 it shows 10, 20, then 21 to 25 one by one; a long step is taken only across a
    // wider gap, so the target is never overshot.
    const int step = std::abs(target - shown) > kLongStep ? kLongStep : 1;
    return shown + (target > shown ? step : -step);
}

}  // namespace pennant
