/*
 * Refills a counter by the clock, writing through references straight into the team's fields, so
 * the team must outlive the gauge. `applyExtension` settles the maximum that `isFull` compares
 * with, and so belongs before `refill` and `progress`.
 */
#include "shell/RefillGauge.h"

#include <algorithm>

#include "base/TimeUnits.h"
#include "model/MyTeam.h"

namespace pennant {

RefillGauge RefillGauge::energyOf(MyTeam& team) {
    return {team.energy,           team.maxEnergy,        team.baseMaxEnergy,
            team.energyExtendTime, team.energyRefillTime, team.energyRefillPeriod};
}

RefillGauge RefillGauge::ticketsOf(MyTeam& team) {
    return {team.ticket,           team.maxTicketCnt,     team.baseMaxTicketCnt,
            team.ticketExtendTime, team.ticketRefillTime, team.ticketRefillPeriod};
}

void RefillGauge::applyExtension(std::int64_t now, int bonus) {
    max = baseMax;
    if (extendTime <= 0) return;
    if (isExtended(now)) {
        max += bonus;
        return;
    }
    extendTime = 0;
    if (isFull()) refillTime = 0;
}

bool RefillGauge::refill(std::int64_t now) {
    if (isFull() || periodSeconds <= 0 || secondsToNextPoint(now) > 0) return false;
    ++value;
    // Moving on by one period, not to `now`, keeps the time left over: 650 seconds at a period of
    // 300 give one point on each of two calls, and 50 seconds count towards the next.
    refillTime += periodSeconds * kMsPerSecond;
    return true;
}

float RefillGauge::progress(std::int64_t now) const {
    if (isFull() || periodSeconds <= 0) return 0;
    return std::clamp(static_cast<float>(now - refillTime) / kMsPerSecond / static_cast<float>(periodSeconds), 0.f,
                      1.f);
}

std::int64_t RefillGauge::secondsToNextPoint(std::int64_t now) const {
    return periodSeconds - (now - refillTime) / kMsPerSecond;
}

}  // namespace pennant
