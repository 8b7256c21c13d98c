#pragma once

#include <string_view>
#include <vector>

#include "stage/Fonts.h"
#include "stage/Geometry.h"

namespace pennant {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

/// What a text does when it is wider than its box. Under the last two only a line feed starts a new line.
enum class Overflow : uint8_t {
    Wrap,      ///< Breaks into lines; if the box has a height, it shrinks to stay inside.
    Shrink,    ///< Takes a smaller size, and an ellipsis only when it would get too small to read.
    Ellipsis,  ///< Keeps its size and is cut short.
};

struct TextStyle {
    Font font = Font::Regular;
    float fontSize = 18;
    /// Multiplies the font's distance between lines.
    float lineSpacing = 1;
    /// A side of 0 takes the text's own.
    Size box;
    /// For a box without a width: how far the text may grow before it overflows; 0 for no limit.
    float maxWidth = 0;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Middle;
    Overflow overflow = Overflow::Wrap;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    struct PlacedGlyph {
        Glyph glyph;
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
    };

    TextLayout(std::string_view text, const TextStyle& style);

    std::vector<PlacedGlyph> glyphs;
    /// After any shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// What the text itself covers, and its box. An empty text is one line high.
    Rect textBounds;
    Size boxSize;
};

/// The width of a single line, blanks included.
float measureText(std::string_view text, Font font, float fontSize);

}  // namespace pennant
