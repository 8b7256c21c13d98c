#pragma once

// The fonts of labels that code makes; layouts take theirs from the theme.
namespace pennant {

inline constexpr const char* kRegularFont = "Noto Sans";
inline constexpr const char* kBoldFont = "Noto Sans Bold";

}  // namespace pennant
