#pragma once

#include <span>
#include <string_view>

#include "services/Texts.h"

namespace pennant {

/// A word of the server's and the text that stands for it.
struct NamedText {
    std::string_view name;
    TextId id;
};

/// The tables behind `keywordText` and `serverErrorText`.
std::span<const NamedText> keywordTexts();
std::span<const NamedText> serverErrorTexts();

}  // namespace pennant
