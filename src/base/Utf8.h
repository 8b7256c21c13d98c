#pragma once

#include <string>
#include <string_view>

/// All of these accept malformed text: each byte that belongs to no character counts as one U+FFFD.
namespace pennant::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// The character at `offset`, which is moved past it. `offset` must lie inside the text.
char32_t next(std::string_view text, std::size_t& offset);
std::u32string decode(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);
/// In characters.
std::size_t length(std::string_view text);
/// `first` and `count` are in characters; both may reach past the end.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

}  // namespace pennant::utf8
