/*
 * Converts between UTF-8 and code points. The reading functions all step through the text with
 * `next`, so they agree on where characters begin and how malformed bytes count. `next` moves the
 * offset by at least one byte, which is what ends their loops.
 */
#include "base/Utf8.h"

#include <bit>

namespace pennant::utf8 {
namespace {

/// The smallest character that needs a sequence of each length.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::size_t skip(std::string_view text, std::size_t offset, std::size_t characters) {
    for (; characters > 0 && offset < text.size(); --characters) next(text, offset);
    return offset;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    const std::size_t bytes = std::countl_one(lead);
    // The count of leading one bits is the length of the sequence. A stray continuation byte has
    // just one, and a sequence cut off by the end of the text fails the last test.
    if (bytes < 2 || bytes > 4 || offset + bytes - 1 > text.size()) return kReplacement;
    char32_t character = lead & (0x7F >> bytes);
    for (const unsigned char byte : text.substr(offset, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes are for.
    if (character < kSmallestOfLength[bytes] || !isCharacter(character)) return kReplacement;
    // Moved only now, so that a failure above uses up the lead byte alone and reading resumes
    // right behind it.
    offset += bytes - 1;
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(char32_t character) {
    if (!isCharacter(character)) character = kReplacement;
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const std::size_t bytes = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string text(bytes, '\0');
    for (std::size_t i = bytes - 1; i > 0; --i, character >>= 6) text[i] = static_cast<char>(0x80 | (character & 0x3F));
    // The shift leaves as many leading ones as there are bytes in the low eight bits. For U+00E9
    // the loop stores A9 and leaves 3, and C0 | 3 makes C3.
    text[0] = static_cast<char>((0xFF00 >> bytes) | character);
    return text;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encode(character);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t start = skip(text, 0, first);
    return std::string(text.substr(start, skip(text, start, count) - start));
}

}  // namespace pennant::utf8
