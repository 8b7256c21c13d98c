/*
 * Answers each question by searching one of the day's lists; with no clubs listed, checkNoGame is
 * true for every code that isn't empty.
 */
#include "screens/live/model/LiveGameDay.h"

#include <algorithm>

namespace pennant {

bool LiveGameDay::checkInjuires(int personId) const {
    return std::ranges::count(injuredPersonIds, personId) > 0;
}

bool LiveGameDay::checkStartPitcher(std::int64_t kdxPlayerId) const {
    return std::ranges::count(startingPitcherIds, kdxPlayerId) > 0;
}

bool LiveGameDay::checkNoGame(const std::string& teamCode) const {
    return !teamCode.empty() && std::ranges::count(clubsWithGame, teamCode) == 0;
}

}  // namespace pennant
