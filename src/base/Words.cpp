/*
 * Splits at white space with a stream, then restores one space at either end: " a  b " gives " a"
 * and "b ".
 */
#include "base/Words.h"

#include <sstream>

namespace pennant {

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    // A text of nothing but white space ends here, since `front` and `back` need a word.
    if (words.empty()) return words;
    if (text.starts_with(' ')) words.front().insert(0, " ");
    if (text.ends_with(' ')) words.back() += ' ';
    return words;
}

}  // namespace pennant
