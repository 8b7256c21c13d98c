#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pennant {

/// Puts the arguments in place of "%s" and "%d", in order; "%2$s" names one, and "%%" is a per cent sign.
/// The pattern may come from the network: anything else stays as it is, and a missing argument reads as empty.
std::string fillTextFrom(std::string_view pattern, std::span<const std::string> arguments);

namespace detail {
inline std::string textArgument(std::string_view text) {
    return std::string(text);
}
std::string textArgument(std::integral auto number) {
    return std::to_string(number);
}
}  // namespace detail

/// `fillText("%s of %s", name, 3)`: texts and whole numbers.
template <class... Args>
std::string fillText(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> arguments{detail::textArgument(args)...};
    return fillTextFrom(pattern, arguments);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Every piece between separators, the empty ones too; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
/// Without the ASCII white space at both ends.
std::string_view trim(std::string_view text);
/// ASCII letters only.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool contains(std::string_view text, std::string_view piece);
/// Nothing unless the whole text is a number that fits.
std::optional<int> parseInt(std::string_view text);
/// For one path segment, query value or form value of a URL.
std::string percentEncode(std::string_view text);

}  // namespace pennant
