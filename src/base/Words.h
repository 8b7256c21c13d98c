#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pennant {

/// The words of a text, for breaking it into lines; a space at its very start or end stays on the word beside it.
std::vector<std::string> wordsOf(std::string_view text);

}  // namespace pennant
