#pragma once

#include <string_view>
#include <vector>

#include "stage/Fonts.h"
#include "widget/QorFlowLayer.h"

namespace pennant {

struct RichLabelStyle {
    Font font = Font::Regular;
    float fontSize = 18;
    Rgba color;
    /// A line is as tall as these two together, whatever its type.
    float lineHeight = 24;
    float lineGap = 0;
};

/// A text that mixes fonts, sizes and colours, anchored at its top left corner. Its children are its lines.
///
/// "@{B,24,255,0,0,255,30,10}" starts a style: bold ("B") or regular (anything else), size, red, green, blue, alpha,
/// line height and line gap. What it leaves out stays as it was, and "@{}" returns to the style before.
class RichLabel : public QorFlowLayer {
public:
    static constexpr float kNoWrap = -1;

    /// For a text that opens with a style block; whatever comes before one takes the default style.
    static RichLabel* create(std::string_view text, float width, Alignment align, float wrapWidth);
    static RichLabel* create(std::string_view text, std::string_view fontName, float fontSize, Rgba color,
                             float lineHeight, float lineGap, float width, Alignment align, float wrapWidth);

    RichLabel(std::vector<RichLabelStyle> styles, float width, Alignment align, float wrapWidth);

    /// Replaces the lines by those of this markup.
    void setString(std::string_view markup);

private:
    const RichLabelStyle& style() const;
    void applyBlock(std::string_view parameters);
    void setParameter(size_t index, std::string_view value);
    void addText(std::string_view text);
    void addLabel(std::string_view text);
    Node& currentLine();
    void endLine();

    /// The last is the current one.
    std::vector<RichLabelStyle> styles_;
    float wrapWidth_;
    /// The line being filled by `setString`; already a child.
    Node* line_ = nullptr;
};

}  // namespace pennant
