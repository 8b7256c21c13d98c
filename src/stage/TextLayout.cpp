#include "stage/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "base/Utf8.h"

namespace pennant {
namespace {

// Until a text is placed, all its lengths are in font sizes.

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps a text that was measured to fit exactly from overflowing by a rounding error.
constexpr float kSlack = 0.001f;
constexpr float kSmallestShrink = 0.6f;
/// No text shrinks below this many points, unless it was set smaller.
constexpr float kSmallestReadable = 14;
constexpr float kShrinkStep = 0.05f;
/// Half a capital's height. Centring this in the line centres capitals, figures, icons and CJK characters alike.
constexpr float kMiddleAboveBaseline = 0.357f;
constexpr char32_t kEllipsis = U'…';

struct Letter {
    char32_t character;
    Glyph glyph;
};
using Line = std::span<const Letter>;

/// Controls, joiners and variation selectors.
bool isInvisible(char32_t c) {
    return c < U' ' || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::vector<Letter> lettersOf(std::string_view text, Font font) {
    Fonts& fonts = *Fonts::GetInstance();
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        char32_t character = utf8::next(text, offset);
        if (character == U'\t') character = U' ';
        if (character == U'\n') {
            letters.push_back({character, {}});
        } else if (!isInvisible(character)) {
            letters.push_back({character, fonts.glyph(font, character)});
        }
    }
    return letters;
}

float widthOf(Line line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.glyph.advance;
    return width;
}

float widestOf(const std::vector<Line>& lines) {
    float widest = 0;
    for (Line line : lines) widest = std::max(widest, widthOf(line));
    return widest;
}

Line withoutTrailingSpaces(Line line) {
    while (!line.empty() && line.back().character == U' ') line = line.first(line.size() - 1);
    return line;
}

/// Chinese and Japanese run on without spaces; Korean has them, and breaks there like English.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c < 0x3130) || (c >= 0x3190 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U" ,.!?:;)]%…、。，．・：；？！ー々）」』】〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    constexpr std::u32string_view kNeverLast = U"([（「『【〈《";
    if (before == U' ') return after != U' ';
    if (before == U'-') return after >= U'A';
    return (breaksAnywhere(before) || breaksAnywhere(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// A word that is wider than a line by itself is broken where the line ends.
std::vector<Line> breakIntoLines(Line text, float limit) {
    std::vector<Line> lines;
    size_t start = 0;
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        if (character == U'\n') {
            lines.push_back(text.subspan(start, i - start));
            start = i + 1;
            width = 0;
            continue;
        }
        if (i > start && limit != kUnlimited && mayBreakBetween(text[i - 1].character, character)) lastBreak = i;
        width += text[i].glyph.advance;
        if (width <= limit + kSlack || character == U' ' || i == start) continue;
        const size_t end = lastBreak > start ? lastBreak : i;
        lines.push_back(withoutTrailingSpaces(text.subspan(start, end - start)));
        start = end;
        width = widthOf(text.subspan(start, i + 1 - start));
    }
    lines.push_back(text.subspan(start));
    for (Line& line : lines) {
        if (widthOf(line) > limit + kSlack) line = withoutTrailingSpaces(line);
    }
    return lines;
}

/// A text's lines at one font size, and the room that they have.
struct Fitting {
    float fontSize = 0;
    float widthLimit = kUnlimited;
    size_t lineLimit = 0;
    std::vector<Line> lines;

    Fitting(Line text, const TextStyle& style, float size) : fontSize(size) {
        const float width = style.box.width > 0 ? style.box.width : style.maxWidth;
        if (width > 0) widthLimit = width / size;
        const bool wraps = style.overflow == Overflow::Wrap;
        lines = breakIntoLines(text, wraps ? widthLimit : kUnlimited);
        lineLimit = lines.size();
        if (wraps && style.box.height > 0) {
            // The air above the first line and below the last may stick out.
            const float room = style.box.height / (size * Fonts::lineHeight(style.font) * style.lineSpacing) + 0.25f;
            if (room < static_cast<float>(lineLimit)) lineLimit = static_cast<size_t>(std::max(room, 1.f));
        }
    }
};

/// How far a text may shrink before it is cut short instead.
float smallestSize(const TextStyle& style) {
    return std::min(style.fontSize, std::max(kSmallestReadable, style.fontSize * kSmallestShrink));
}

Fitting fit(Line text, const TextStyle& style) {
    Fitting fitting(text, style, style.fontSize);
    const float smallest = smallestSize(style);
    if (style.overflow == Overflow::Shrink) {
        const float widest = widestOf(fitting.lines);
        if (widest <= fitting.widthLimit + kSlack) return fitting;
        // Whole points, so that a list of shrunken names shares its glyphs.
        const float exact = style.fontSize * fitting.widthLimit / widest;
        return {text, style, std::max(std::floor(exact), smallest)};
    }
    for (float scale = 1 - kShrinkStep;
         fitting.lines.size() > fitting.lineLimit && scale > smallest / style.fontSize - kSlack; scale -= kShrinkStep) {
        fitting = {text, style, style.fontSize * scale};
    }
    return fitting;
}

/// As much of the line as leaves room for an ellipsis, and that ellipsis.
std::vector<Letter> cutShort(Line line, float limit, Font font) {
    const Letter ellipsis{kEllipsis, Fonts::GetInstance()->glyph(font, kEllipsis)};
    size_t kept = 0;
    for (float width = ellipsis.glyph.advance; kept < line.size(); ++kept) {
        if ((width += line[kept].glyph.advance) > limit) break;
    }
    line = withoutTrailingSpaces(line.first(kept));
    std::vector<Letter> letters(line.begin(), line.end());
    letters.push_back(ellipsis);
    return letters;
}

/// The fraction of the spare room that goes before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : boxSize(style.box) {
    if (!(style.fontSize > 0)) return;
    const std::vector<Letter> letters = lettersOf(text, style.font);
    Fitting fitting = fit(letters, style);
    fontSize = fitting.fontSize;

    std::vector<Line>& lines = fitting.lines;
    const bool losesLines = lines.size() > fitting.lineLimit;
    lines.resize(fitting.lineLimit);
    std::vector<std::vector<Letter>> cutLines;
    for (Line& line : lines) {
        const bool isTooWide = line.size() > 1 && widthOf(line) > fitting.widthLimit + kSlack;
        if (isTooWide || (losesLines && &line == &lines.back())) {
            line = cutLines.emplace_back(cutShort(line, fitting.widthLimit, style.font));
        }
    }

    lineCount = static_cast<int>(lines.size());
    const float lineHeight = fontSize * Fonts::lineHeight(style.font) * style.lineSpacing;
    const Size textSize{widestOf(lines) * fontSize, lineCount * lineHeight};
    if (boxSize.width <= 0) boxSize.width = textSize.width;
    if (boxSize.height <= 0) boxSize.height = textSize.height;
    textBounds = Rect::of({(boxSize.width - textSize.width) * leadingShare(style.hAlign),
                           (boxSize.height - textSize.height) * (1 - leadingShare(style.vAlign))},
                          textSize);

    glyphs.reserve(letters.size());
    float baseline = textBounds.top() - lineHeight / 2 - kMiddleAboveBaseline * fontSize;
    for (Line line : lines) {
        float x = (boxSize.width - widthOf(line) * fontSize) * leadingShare(style.hAlign);
        for (const auto& [character, glyph] : line) {
            const float lift = (1 - glyph.scale) * kMiddleAboveBaseline * fontSize;
            if (character != U' ') glyphs.push_back({glyph, {x, baseline + lift}});
            x += glyph.advance * fontSize;
        }
        baseline -= lineHeight;
    }
}

float measureText(std::string_view text, Font font, float fontSize) {
    return widthOf(lettersOf(text, font)) * fontSize;
}

}  // namespace pennant
