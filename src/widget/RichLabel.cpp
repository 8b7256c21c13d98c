/*
 * Turns markup into lines of labels. `setString` walks through the markup, giving plain stretches
 * to `addText` and the blocks between them to `applyBlock`, which changes the stack in `styles_`.
 * `addText` cuts its text at line feeds and at the wrap width, and `addLabel` appends each piece
 * to the open line in the current style. `line_` stays open across blocks, so that one line can
 * mix styles, until `endLine` sets the height of its labels and lets go of it.
 */
#include "widget/RichLabel.h"

#include <charconv>
#include <utility>

#include "base/Text.h"
#include "base/Utf8.h"
#include "base/Words.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "stage/Label.h"

namespace pennant {
namespace {

// In the order of the values in a block, since `applyBlock` passes a value's position as its
// index.
enum Parameter : size_t { kFont, kFontSize, kRed, kGreen, kBlue, kAlpha, kLineHeight, kLineGap };

constexpr RichLabelStyle kDefaultStyle;
constexpr std::string_view kBlockOpening = "@{";
constexpr float kMaxLength = 1000;

/// The number with which the text starts, or 0.
template <class Number>
Number leadingNumber(std::string_view text) {
    // `from_chars` leaves the 0 alone when it finds no number or one out of range; "12px" gives
    // 12.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

float lengthOf(std::string_view text) {
    const auto length = leadingNumber<float>(text);
    // `from_chars` also reads "inf" and "nan", which become 0 here; 5000 becomes 1000.
    return std::isfinite(length) ? std::clamp(length, -kMaxLength, kMaxLength) : 0;
}

float widthOf(std::string_view text, const RichLabelStyle& style) {
    return measureText(text, style.font, style.fontSize);
}

// Both cut a text into one piece for each line; `x` is how much of the first line is already taken.

std::vector<std::string> splitByWords(std::string_view text, const RichLabelStyle& style, float x, float limit) {
    // Begins with one empty piece for the rest of the open line. With 80 of 100 taken and a first
    // word 30 wide, that piece stays empty and the word starts the second.
    std::vector<std::string> pieces(1);
    const std::vector<std::string> words = wordsOf(text);
    for (const std::string& word : words) {
        // Addresses are compared, not texts, so that a repeat of the first word still gets its
        // space.
        const std::string candidate = &word == &words.front() ? word : " " + word;
        const float width = widthOf(candidate, style);
        if ((x += width) <= limit) {
            pieces.back() += candidate;
        } else {
            // A word wider than the limit lands here too: it gets a line to itself and runs over.
            pieces.push_back(word);
            x = width;
        }
    }
    return pieces;
}

/// Any two characters may part, inside a Latin word too. Each test also counts the first character of the line that
/// it is on, so that a continued line ends one character early.
std::vector<std::string> splitByCharacters(std::string_view text, const RichLabelStyle& style, float x, float limit) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char32_t codePoint : utf8::decode(text)) {
        const std::string character = utf8::encode(codePoint);
        // The whole piece is measured each time, not the sum of its characters. With characters 10
        // wide, a limit of 50 and nothing taken, the first line holds five and the next ones four,
        // because `x` is then 10.
        if (x + widthOf(piece + character, style) > limit) {
            pieces.push_back(std::exchange(piece, character));
            x = widthOf(character, style);
        } else {
            piece += character;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

RichLabel* build(std::string_view text, std::vector<RichLabelStyle> styles, float width, Alignment align,
                 float wrapWidth) {
    auto* label = make<RichLabel>(std::move(styles), width, align, wrapWidth);
    // The line feeds are adjusted here, not in `setString`, which takes its markup as it stands.
    label->setString(QorUtils::adjustLineFeed(text));
    return label;
}

}  // namespace

RichLabel* RichLabel::create(std::string_view text, float width, Alignment align, float wrapWidth) {
    return build(text, {}, width, align, wrapWidth);
}

RichLabel* RichLabel::create(std::string_view text, std::string_view fontName, float fontSize, Rgba color,
                             float lineHeight, float lineGap, float width, Alignment align, float wrapWidth) {
    return build(text, {{fontNamed(fontName), fontSize, color, lineHeight, lineGap}}, width, align, wrapWidth);
}

RichLabel::RichLabel(std::vector<RichLabelStyle> styles, float width, Alignment align, float wrapWidth)
    : styles_(std::move(styles)), wrapWidth_(wrapWidth) {
    alignment = align;
    setAnchor({0, 1});
    setSize({width, 0});
}

void RichLabel::setString(std::string_view markup) {
    removeAllChildren();
    while (true) {
        const size_t opening = markup.find(kBlockOpening);
        // Without an opening, `opening` is `npos`: all the rest is added as text, the search from
        // there finds nothing, and the loop ends.
        addText(markup.substr(0, opening));
        // A block that is never closed swallows the rest.
        const size_t closing = markup.find('}', opening);
        if (closing == markup.npos) break;
        // In "ab@{B}cd" the opening is at 2, the block starts at 4 and closes at 5, and "cd" is
        // left for the next round.
        const size_t first = opening + kBlockOpening.size();
        applyBlock(markup.substr(first, closing - first));
        markup.remove_prefix(closing + 1);
    }
    // `endLine` would open a line if there were none, so empty markup must not reach it.
    if (line_) endLine();
    refresh();
}

const RichLabelStyle& RichLabel::style() const {
    return styles_.empty() ? kDefaultStyle : styles_.back();
}

void RichLabel::applyBlock(std::string_view parameters) {
    const std::vector<std::string> values = split(parameters, ',');
    // Makes sure that "@{}" reaches `setParameter` as an empty font, which is the sign to go back
    // a style.
    if (values.empty()) setParameter(kFont, {});
    for (size_t index = 0; index < values.size(); ++index) setParameter(index, trim(values[index]));
}

void RichLabel::setParameter(size_t index, std::string_view value) {
    if (value.empty()) {
        // The bottom style is never removed, so there is still one to return to.
        if (index == kFont && styles_.size() > 1) styles_.pop_back();
        return;
    }
    // A font starts a new style as a copy of the current one, so the values that a block leaves
    // out are inherited. Any other value changes the current style in place, unless there is none
    // yet.
    if (index == kFont || styles_.empty()) styles_.push_back(style());
    RichLabelStyle& current = styles_.back();
    // Keeps the low eight bits: 300 becomes 44 and -1 becomes 255.
    const auto lowByte = static_cast<uint8_t>(leadingNumber<int64_t>(value));
    switch (index) {
        case kFont: current.font = value == "B" ? Font::Bold : Font::Regular; break;
        case kFontSize: current.fontSize = lengthOf(value); break;
        case kRed: current.color.r = lowByte; break;
        case kGreen: current.color.g = lowByte; break;
        case kBlue: current.color.b = lowByte; break;
        case kAlpha: current.color.a = lowByte; break;
        case kLineHeight: current.lineHeight = lengthOf(value); break;
        case kLineGap: current.lineGap = lengthOf(value); break;
        default: break;
    }
}

void RichLabel::addText(std::string_view text) {
    const std::vector<std::string> paragraphs = split(text, '\n');
    for (const std::string& paragraph : paragraphs) {
        // Each line feed closes a line, and `endLine` opens an empty one if none is open, so
        // "a\n\nb" gives three lines.
        if (&paragraph != &paragraphs.front()) endLine();
        if (paragraph.empty()) continue;
        const float taken = currentLine().width();
        // Text that fits goes in whole; only longer text is cut into pieces.
        if (wrapWidth_ == kNoWrap || taken + widthOf(paragraph, style()) <= wrapWidth_) {
            addLabel(paragraph);
            continue;
        }
        const std::string language = LanguageController::getCurrentLanguage();
        const auto splitter = language == "JA" || language == "TW" ? splitByCharacters : splitByWords;
        const std::vector<std::string> pieces = splitter(paragraph, style(), taken, wrapWidth_);
        for (const std::string& piece : pieces) {
            if (&piece != &pieces.front()) endLine();
            // An empty first piece means that nothing fitted on the open line: the text goes on in
            // the next one.
            if (!piece.empty()) addLabel(piece);
        }
    }
}

void RichLabel::addLabel(std::string_view text) {
    const RichLabelStyle& current = style();
    auto* label = make<Label>(text, TextStyle{.font = current.font, .fontSize = current.fontSize});
    label->setColor({current.color.r, current.color.g, current.color.b});
    label->setOpacity(current.color.a);
    // Anchored at mid-height, so that labels of different sizes share one centre line.
    label->setAnchor({0, 0.5f});

    Node& line = currentLine();
    label->setX(line.width());
    line.addChild(label);
    // The width grows with each label: it places the next one, and `addText` reads it as the part
    // already taken.
    line.setSize({line.width() + label->width(), line.height()});
}

Node& RichLabel::currentLine() {
    if (!line_) {
        line_ = make<Node>();
        // The height comes from the style in force when the line opens; a later block does not
        // change it.
        line_->setSize({0, style().lineHeight + style().lineGap});
        addChild(line_);
    }
    return *line_;
}

void RichLabel::endLine() {
    // With a line height of 30 and a gap of 10, the centre is at 25 of 40, which leaves the gap
    // below the text.
    for (Node* label : currentLine().children()) label->setY(style().lineHeight / 2 + style().lineGap);
    line_ = nullptr;
}

}  // namespace pennant
