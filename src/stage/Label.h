#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/Node.h"
#include "stage/TextLayout.h"

namespace pennant {

/// Shows a text in the node's colour, anchored at its centre. Its size is right as soon as anything is set.
class Label : public Node {
public:
    Label();
    /// The font is a name or a path, as `fontNamed` takes it.
    Label(std::string_view text, std::string_view font, float fontSize);
    Label(std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFont(std::string_view font);
    void setFontSize(float fontSize);
    /// Gives the text a box, which becomes the node's size; a side of 0 follows the text.
    void setSize(Size box) override;
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Middle);
    void setOverflow(Overflow overflow);

    /// What the text itself covers in the node, whatever its box.
    const Rect& textBounds() const { return layout().textBounds; }
    int lineCount() const { return layout().lineCount; }

    /// The language of the layout that the label came from; 0 if it was made in code.
    int languageIndex() const { return languageIndex_; }
    void setLanguageIndex(int index) { languageIndex_ = index; }

    /// Told by a scale animation about to run on `node` the factors by which the scale will pass from what it is
    /// now, the last where it rests: the labels under it have the glyphs for those sizes made ahead, a few a frame.
    static void expectScales(Node& node, std::vector<float> factors);
    /// Told the texts that it is about to show, the label has their glyphs made ahead, a few a frame, at the size
    /// that it is drawn or looked at next, so that the frame that shows one of them need not make them; one that
    /// shows no text yet has them made at the size that its place on the stage gives it.
    void expectTexts(std::vector<std::string> texts);
    /// Told the texts that it will show, a label in a tree that is yet to be put on the stage has their glyphs made
    /// ahead, a few a frame, at the size that its place in that tree gives it under an unscaled parent.
    void expectShowing(std::vector<std::string> texts);

    void draw(Renderer& renderer) override;
    /// Lays out a few of the labels that a look ahead found on the screen but not shown yet, at the size that it
    /// found, as many as a frame can spare; call between frames.
    static void prepareSome(Renderer& renderer);
    Rect drawnBounds() const override;

private:
    /// A label with a whole box is laid out only when it is drawn or asked.
    const TextLayout& layout() const;
    void invalidate();
    /// The finest scale its glyphs are drawn at: larger type is magnified from it.
    float mostPixelsPerPoint() const;
    /// Tells too whether the size is one chosen for a scaling under way.
    float choosePixelsPerPoint(const Renderer& renderer, bool& isScaling);
    /// False if some glyph could not be placed in the atlas.
    bool rasterize(Renderer& renderer, float pixelsPerPoint);
    /// Has the label laid out in a later frame at the size that drawing it now would take.
    void prepare(const Renderer& renderer);
    /// Whether an expected scaling is still under way, given whether the size moved since the last frame, whether it
    /// is at one of the sizes that the scaling passes to, and whether at the last, where it rests; a scaling that has
    /// stopped is forgotten.
    bool isStillScaling(bool isMoving, bool isAtKey, bool isAtRest);
    /// Has the glyphs made ahead for the sizes that an expected scaling will take it to from `pixelsPerPoint`.
    void prepareScales(const Renderer& renderer, float pixelsPerPoint);
    /// Has the glyphs of the expected texts made ahead.
    void prepareTexts(const Renderer& renderer);
    /// Has the glyph images of a text that came while the label showed, as a clock's or a counter's do, made beside
    /// the rest of the frame, at the size it showed at: the frame's drawing takes them in before it draws.
    void askImagesOfNewText(float pixelsPerPoint);

    // What a frame's drawing reads comes first, side by side.
    std::string text_;
    mutable std::optional<TextLayout> layout_;
    /// The pages of the atlas that the glyphs lie on, and the glyphs, placed from the first glyph's pen.
    std::vector<Region> pages_;
    std::vector<PagePiece> quads_;
    Vec2 quadsPen_;
    /// The resolution of `quads_`; 0 when they are out of date.
    float quadsPixelsPerPoint_ = 0;
    float lastPixelsPerPoint_ = 0;
    /// What `expectScales` said, until the label is next drawn or looked at; and the size that the scaling started
    /// from.
    std::vector<float> expectedScales_;
    float scalingFrom_ = 0;
    /// The sizes that an expected scaling passes to, the last where it rests, until it gets there or stops; whether
    /// it has moved yet, and for how many frames it has held its size since it last moved.
    std::vector<float> keySizes_;
    bool hasMovedToRest_ = false;
    int heldFrames_ = 0;
    std::uint64_t chosenInFrame_ = 0;
    /// What `expectTexts` said, until the label is next drawn or looked at.
    std::vector<std::string> expectedTexts_;
    /// Set while it waits to be laid out ahead.
    bool awaitsLayout_ = false;

    TextStyle style_;
    int languageIndex_ = 0;
};

/// The label for scores, prices and ratings: it starts in the heading font, and is a type of its own for layouts.
class BitmapLabel : public Label {
public:
    explicit BitmapLabel(std::string_view text = {}, float fontSize = 24)
        : Label(text, TextStyle{.font = Font::Heading, .fontSize = fontSize}) {}
};

}  // namespace pennant
