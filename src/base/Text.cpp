/*
 * Small text helpers that work byte by byte and know only ASCII letters, digits and white space,
 * so the bytes of longer UTF-8 characters pass through the case changes untouched. The helpers
 * build new strings, except that `trim` returns a view into the caller's text, which must outlive
 * it.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace pennant {
namespace {

bool isPlaceholderKind(char c) {
    return c == 's' || c == 'd';
}

bool isBetween(char c, char first, char last) {
    return c >= first && c <= last;
}

std::string shiftRange(std::string_view text, char first, char last, char newFirst) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Moves a letter by its place in the range: for `toUpper`, 'c' is 99 - 97 + 65 = 67, which
        // is 'C'.
        if (isBetween(c, first, last)) c = static_cast<char>(c - first + newFirst);
    }
    return shifted;
}

}  // namespace

std::string fillTextFrom(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && isPlaceholderKind(pattern[i + 1])) {
            if (next < arguments.size()) text += arguments[next++];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it is tested before the search. What was put
    // in is not searched again: "aaa" with "aa" turned into "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // The rest after the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string toUpper(std::string_view text) {
    return shiftRange(text, 'a', 'z', 'A');
}

std::string toLower(std::string_view text) {
    return shiftRange(text, 'A', 'Z', 'a');
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parser stops at the first character it cannot use, so "12a" fails on `stop`; an empty
    // text or a number too large for int fails on `error`. A minus sign is accepted, a plus sign
    // or leading space is not.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isBetween(c, 'a', 'z') || isBetween(c, 'A', 'Z') || isBetween(c, '0', '9') || contains("-._~", {&c, 1})) {
            encoded += c;
        } else {
            // Unsigned, because a plain char may be negative and would then print with a sign: the
            // two bytes of "é" give "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace pennant
