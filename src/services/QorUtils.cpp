/*
 * Formats numbers, ranks, grades and remaining time for display, and passes device requests on to
 * the host and the director. The results depend on the input, and for ranks and remaining time
 * also on the current language and the game clock.
 */
#include "services/QorUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "base/Utf8.h"
#include "platform/Activity.h"
#include "platform/Host.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/Texts.h"
#include "stage/Director.h"

namespace pennant::QorUtils {

namespace {

constexpr TextId kDays{827};
constexpr TextId kLeft{828};
constexpr TextId kRank{850};

}  // namespace

std::string MakeComma(std::int64_t number) {
    const std::string digits = std::to_string(number);
    // The sign is taken off first, or -123456 would become "-,123,456". Working on the text also
    // spares negating the smallest 64-bit number.
    return number < 0 ? "-" + addCommas(digits.substr(1), ',', 3) : addCommas(digits, ',', 3);
}

std::string addCommas(std::string digits, char separator, int groupSize) {
    // A group size of 0 would keep the loop below from ending.
    if (groupSize < 1) return digits;
    // Goes from right to left, so an insertion does not shift the places still to come: "1234567"
    // gets separators at 4 and then at 1. Stopping at 0 avoids a leading one.
    for (auto place = std::ssize(digits) - groupSize; place > 0; place -= groupSize) digits.insert(place, 1, separator);
    return digits;
}

std::string outOf(std::int64_t part, std::int64_t whole) {
    return fmt::format("{} / {}", part, whole);
}

std::string MakeNumUnit(int number) {
    constexpr std::array kSuffixes{"th", "st", "nd", "rd"};
    const int lastDigit = number % 10;
    const bool isTeen = number % 100 / 10 == 1;
    // Index 0, "th", serves the teens, last digits from 4 and negative numbers: 112 has the tens
    // digit 1 and gives "112th", while 23 gives "23rd".
    return fmt::format("{}{}", number, kSuffixes[isTeen || lastDigit < 0 || lastDigit > 3 ? 0 : lastDigit]);
}

std::string getLocalizeRank(int rank) {
    return LanguageController::getCurrentLanguage() == "EN" ? MakeNumUnit(rank) : text(kRank, rank);
}

std::string getOveralltoGrade(int overall) {
    // One grade for each hundred, from the eight hundreds upwards.
    constexpr std::array kGrades{"E", "D", "C", "B", "A", "S", "SS", "SSS", "R", "XR"};
    // The division drops the rest: 899 gives 0, "E"; 900 gives 1, "D"; 1700 gives 9, "XR". The
    // clamp holds anything beyond to the ends of the table.
    return kGrades[std::clamp<int>(overall / 100 - 8, 0, kGrades.size() - 1)];
}

std::string getRemainDaysLeftStr(std::int64_t targetMs) {
    using namespace std::chrono;
    const std::int64_t now = GameContext::getInstance()->time;
    // A target in the past counts as now, which shows as "00 : 00".
    const milliseconds left(std::max(targetMs, now) - now);
    const std::string language = LanguageController::getCurrentLanguage();
    const bool wordComesFirst = language == "JA" || language == "TW";

    std::string amount;
    // Part units are dropped: 47 hours show as 1 day, 90 minutes as "01 : 30".
    if (left >= days(1)) {
        amount = fmt::format("{}{}{}", left / days(1), wordComesFirst ? "" : " ", text(kDays));
    } else {
        amount = fmt::format("{:02} : {:02}", left / hours(1), left / minutes(1) % 60);
    }
    return wordComesFirst ? text(kLeft) + " " + amount : amount + " " + text(kLeft);
}

std::string substr(std::string_view text, int start, int count) {
    return utf8::substr(text, std::max(start, 0), std::max(count, 1));
}

std::string adjustLineFeed(std::string_view text) {
    return replaceAll(text, "\\n", "\n");
}

std::string trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // With nothing left to keep, `first` is npos, and the substr below would throw.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    // The qualified name is needed, as a plain `split` would mean this function itself.
    std::vector<std::string> pieces = pennant::split(text, delimiter);
    // "a,,b," gives "a", "" and "b".
    if (text.ends_with(delimiter)) pieces.pop_back();
    return pieces;
}

void quit() {
    director().quit();
}

std::string getModel() {
    return host().device().model();
}

std::string getOsVersion() {
    return host().device().osVersion();
}

std::string getLanguage() {
    return host().device().language();
}

void openURL(const std::string& url) {
    openExternalUrl(url);
}

}  // namespace pennant::QorUtils
