#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Figures.h"

namespace pennant {

class Label;
class Sprite;

/// The game's ways of writing numbers, fitting texts and reaching the device.
/// Plain text handling is in base/Text.h and base/Utf8.h, files in base/Files.h.
namespace QorUtils {

/// "-1,234,567".
std::string MakeComma(std::int64_t number);
/// Puts the separator between groups counted from the right.
std::string addCommas(std::string digits, char separator, int groupSize);
/// "3 / 10": a count out of its whole, such as seasons played out of those contracted.
std::string outOf(std::int64_t part, std::int64_t whole);
/// The English ordinal: "1st", "12th", "23rd".
std::string MakeNumUnit(int number);
/// A rank as the current language writes it.
std::string getLocalizeRank(int rank);
/// From "E" below 900 up to "XR" from 1700.
std::string getOveralltoGrade(int overall);
/// Whole days, or else hours and minutes, from the game clock to that server time; never less than nothing.
std::string getRemainDaysLeftStr(std::int64_t targetMs);

/// In characters; a count below 1 acts as 1.
std::string substr(std::string_view text, int start, int count);
/// Turns each backslash followed by "n" into a line feed.
std::string adjustLineFeed(std::string_view text);
/// Without the given characters at either end.
std::string trim(std::string_view text, std::string_view characters);
/// Keeps empty pieces, except one behind a delimiter at the very end.
std::vector<std::string> split(std::string_view text, char delimiter);

enum class WrapMode { Characters = 0, Ellipsis = 1, Words = 2 };
/// Gives the label the text, broken into lines or cut short where it would be wider than `maxWidth`.
void wordWrap(Label* label, const std::string& text, float maxWidth, WrapMode mode);

/// Shows the image, in the copy for the sprite's language. An empty path, "null" or an image that does not load
/// leave the old one.
void replaceTexture(Sprite* sprite, const std::string& path);

void quit();
std::string getModel();
std::string getOsVersion();
/// The device's language, which need not be the game's.
std::string getLanguage();
/// Opens a web or store address outside the game.
void openURL(const std::string& url);

}  // namespace QorUtils

}  // namespace pennant
