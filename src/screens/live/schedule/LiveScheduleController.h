#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/live/schedule/LiveSchedule.h"

namespace pennant {

/// What a game's status code comes to. `Time` is a game that has not begun, which shows its start time.
enum class ScheduleTag { Final, Delayed, Suspended, Postponed, Cancelled, Time, InProgress, Other };

/// How league games are ordered and worded.
namespace LiveScheduleController {

ScheduleTag getScheduleTag(std::string_view status);
inline bool isTime(std::string_view status) {
    return getScheduleTag(status) == ScheduleTag::Time;
}
inline bool isFinal(std::string_view status) {
    return getScheduleTag(status) == ScheduleTag::Final;
}

/// The status in short and in full; both are empty before the game and for an unknown code.
std::string getSimpleGameStatus(std::string_view status);
std::string getGameStatus(std::string_view status);

/// A pitcher's name, or "to be decided".
std::string getFilterName(const std::string& name);
/// The same, but "-" when the game is postponed, cancelled or suspended.
std::string getStarterName(std::string_view status, const ScheduleTeam& side);
bool isTBD(const std::string& shown);
/// "1:05 PM" for "13:05", or "to be decided".
std::string getFilterTime(const std::string& startTime);
/// The same in the words of the player's language.
std::string getLocalStartTime(const std::string& startTime);

/// By start time, then by the visitors' code. Games without a time come first.
void sortByStartTime(std::vector<ScheduleMatch>& games);

}  // namespace LiveScheduleController

}  // namespace pennant
