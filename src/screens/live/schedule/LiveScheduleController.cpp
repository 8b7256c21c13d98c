/*
 * Turns status codes, names and start times into the texts shown for league games, and sorts the
 * games. Codes are first reduced to a ScheduleTag, on which the status texts and the starters'
 * names depend. Times are read as "hour:minute", and an empty value or "null" counts as open
 * throughout.
 */
#include "screens/live/schedule/LiveScheduleController.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "base/Json.h"
#include "services/QorUtils.h"
#include "services/Texts.h"

namespace pennant::LiveScheduleController {
namespace {

using enum ScheduleTag;

// Codes are matched exactly; one that is not listed here becomes Other and has no status text.
constexpr std::pair<std::string_view, ScheduleTag> kStatuses[] = {
    {"PREVIEW", Time},
    {"PRE_GAME", Time},
    {"WARMUP", Time},
    {"FINAL", Final},
    {"GAME_OVER", Final},
    {"COMPLETED_EARLY", Final},
    {"DELAYED_START", Delayed},
    {"DELAYED", Delayed},
    {"IN_PROGRESS", InProgress},
    {"MANAGER_CHALLENGE", InProgress},
    {"REVIEW", InProgress},
    {"SUSPENDED", Suspended},
    {"POSTPONED", Postponed},
    {"CANCELLED", Cancelled},
};

// Both categories number their texts by `ScheduleTag`, up to `Cancelled`.
constexpr int kShortStatusTexts = 2;
constexpr int kStatusTexts = 4;
constexpr TextId kToBeDecided = liveText(2, 5);
constexpr TextId kInProgress = liveText(4, 9);
constexpr TextId kInProgressShort = liveText(4, 10);
constexpr TextId kMorning = liveText(999, 47);
constexpr TextId kAfternoon = liveText(999, 48);

std::string statusText(std::string_view status, int category, TextId inProgress) {
    const ScheduleTag tag = getScheduleTag(status);
    if (tag == InProgress) return text(inProgress);
    // Final is 0 and Cancelled is 4, and the tag is the number of the text. The limit keeps out
    // Time, which is 5: in the short category that number is the "to be decided" text.
    return tag <= Cancelled ? text(liveText(category, static_cast<int>(tag))) : "";
}

bool isOpen(const std::string& value) {
    return value.empty() || value == "null";
}

int numberOf(const std::string& digits) {
    return JSONNode(digits).asInt();
}

// Hours and minutes are compared as numbers, since as text "13" would come before "9". A game
// without a time counts as 0:00.
std::tuple<int, int, std::string> startOrder(const ScheduleMatch& game) {
    std::vector<std::string> time = QorUtils::split(game.gameStarTime, ':');
    if (time.size() < 2) time = {"0", "0"};
    return {numberOf(time[0]), numberOf(time[1]), game.away ? game.away->teamCode : ""};
}

}  // namespace

ScheduleTag getScheduleTag(std::string_view status) {
    for (const auto& [code, tag] : kStatuses) {
        if (code == status) return tag;
    }
    return Other;
}

std::string getSimpleGameStatus(std::string_view status) {
    return statusText(status, kShortStatusTexts, kInProgressShort);
}

std::string getGameStatus(std::string_view status) {
    return statusText(status, kStatusTexts, kInProgress);
}

std::string getFilterName(const std::string& name) {
    return isOpen(name) ? text(kToBeDecided) : name;
}

std::string getStarterName(std::string_view status, const ScheduleTeam& side) {
    const ScheduleTag tag = getScheduleTag(status);
    return tag == Postponed || tag == Cancelled || tag == Suspended ? "-" : getFilterName(side.name);
}

// Compares with the displayed text, so it expects a result of getFilterName() or getFilterTime(),
// not the server's value.
bool isTBD(const std::string& shown) {
    return shown == text(kToBeDecided);
}

std::string getFilterTime(const std::string& startTime) {
    if (isOpen(startTime)) return text(kToBeDecided);
    const std::vector<std::string> time = QorUtils::split(startTime, ':');
    if (time.size() < 2) return startTime;
    const int hour = numberOf(time[0]);
    // Hours 0 and 12 both show as 12: "00:05" gives "12:05 AM" and "12:10" gives "12:10 PM".
    return fmt::format("{}:{} {}", hour % 12 == 0 ? 12 : hour % 12, time[1], hour < 12 ? "AM" : "PM");
}

std::string getLocalStartTime(const std::string& startTime) {
    const std::string shown = getFilterTime(startTime);
    const bool isMorning = shown.ends_with(" AM");
    if (!isMorning && !shown.ends_with(" PM")) return shown;
    // Cuts off the three characters of " AM" or " PM" and puts the rest into the translated text,
    // so "1:05 PM" passes on "1:05". A text without such an ending was returned above unchanged.
    return text(isMorning ? kMorning : kAfternoon, shown.substr(0, shown.size() - 3));
}

void sortByStartTime(std::vector<ScheduleMatch>& games) {
    // Stable, so games with the same time and visitors keep the order they came in.
    std::ranges::stable_sort(games, {}, startOrder);
}

}  // namespace pennant::LiveScheduleController
