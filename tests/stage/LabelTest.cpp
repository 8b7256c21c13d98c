/*
 * Checks how text is measured, broken into lines and held within a box, and that glyph images
 * prepared ahead match those made during a frame. The layout tests build a TextLayout directly and
 * read its glyphs, bounds and font size, while the label test goes through a node. The glyph test
 * gives each side a Fonts and an Atlas of its own, so nothing cached by one can serve the other.
 */
#include "stage/Label.h"

#include "stage/Atlas.h"
#include "stage/Fonts.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using LabelTest = StageTest;

/// How many glyphs each line holds.
std::vector<int> glyphsPerLine(const TextLayout& layout) {
    std::vector<int> counts;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Spaces yield no glyph, so "home run derby" counts 7 and 5. The first glyph opens a line
        // by itself, which keeps back() from being called on an empty list.
        if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) counts.push_back(0);
        ++counts.back();
    }
    return counts;
}

TEST_F(LabelTest, IsMeasuredAsSoonAsItIsSet) {
    auto* label = make<Label>("Run", "packaging/local_en/fonts/Noto Sans.ttf", 20.f);
    const Size word = label->size();
    label->setText("Run ");
    EXPECT_NEAR(label->width() - word.width, 5, 0.5);
    label->setText("Run\nRun");
    EXPECT_EQ(label->size(), (Size{word.width, word.height * 2}));
    // The last two bytes begin a three-byte UTF-8 character that never ends. They must still add
    // width to the two full-width characters, which take about 20 each.
    label->setText("野球\xE9\x87");
    EXPECT_GT(label->width(), 40);
    label->setSize({200, 50});
    label->setAlignment(HAlign::Right, VAlign::Top);
    EXPECT_EQ(label->size(), (Size{200, 50}));
    EXPECT_THAT((Vec2{label->textBounds().right(), label->textBounds().top()}), IsAt(200, 50));
}

TEST_F(LabelTest, WrapsEachScriptByItsOwnRules) {
    const struct {
        const char* text;
        std::vector<int> lines;
    } cases[] = {
        {"home run derby", {7, 5}}, {"0000000000", {7, 3}},   {"야구 선수단 관리", {2, 3, 2}},
        {"棒球隊管理遊戲", {4, 3}}, {"試合です。次", {3, 3}},
    };
    // Four 20-wide characters fit in 85, but a full stop may not open a line, so in the Japanese
    // case the character before it moves down too, giving 3 and 3.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(glyphsPerLine(TextLayout(text, {.fontSize = 20, .box = {text[0] == 'h' ? 100.f : 85.f, 0}})), lines)
            << text;
    }
}

TEST_F(LabelTest, NeverLeavesItsBox) {
    for (Overflow overflow : {Overflow::Wrap, Overflow::Shrink, Overflow::Ellipsis}) {
        for (float width : {40, 150, 220}) {
            const TextLayout layout("Harbor City Gulls of the East", {.box = {width, 24}, .overflow = overflow});
            EXPECT_LE(layout.textBounds.width, width + 0.1f);
            EXPECT_LE(layout.textBounds.height, 24 + 6);
            EXPECT_EQ(layout.fontSize < 18, overflow != Overflow::Ellipsis);
            EXPECT_GE(layout.fontSize, 14) << "a text is cut short rather than shrunk past reading";
            if (width == 220 && overflow != Overflow::Ellipsis) {
                // These are the 24 letters without the 5 spaces: at this width no letter may be
                // dropped.
                EXPECT_EQ(layout.glyphs.size(), 24u);
            }
        }
    }
}

TEST_F(LabelTest, AGlyphImageMadeAheadBesideTheFramesIsTheOneTheFrameWouldHaveMade) {
    const struct {
        Font font;
        char32_t character;
        float pixelSize;
        int subpixelStep;
    } cases[] = {
        {Font::Regular, U'g', 17.3f, 3}, {Font::Heading, U'W', 140, 0}, {Font::Bold, U'球', 23, 1},
        {Font::Icons, U'\uf005', 30, 0}, {Font::Regular, U' ', 20, 0},
    };
    const auto pixelsOf = [](const GlyphImage& image) {
        // This reads the atlas's latest upload, so the image asked about must be the newest one
        // there. An image without width has no pixels to compare.
        return image.width == 0 ? Image::Pixels{} : image.region.owner.lock()->uploads.back().image.pixels;
    };
    for (const auto& [font, character, pixelSize, subpixelStep] : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(character));
        Fonts inFrame;
        Atlas frameAtlas;
        const GlyphImage& made = inFrame.image(inFrame.glyph(font, character), pixelSize, subpixelStep, frameAtlas);
        // Asked for and taken in by the next frame; and needed by the frame that asked, before it is taken in.
        for (const bool neededAtOnce : {false, true}) {
            Fonts ahead;
            Atlas atlas;
            const Glyph& glyph = ahead.glyph(font, character);
            ASSERT_FALSE(ahead.askImage(glyph, pixelSize, subpixelStep));
            if (!neededAtOnce) ahead.takeImagesMadeAhead(atlas);
            const GlyphImage& image = ahead.image(glyph, pixelSize, subpixelStep, atlas);
            // The frame must have made no image itself, even where it needs one before
            // takeImagesMadeAhead() has run.
            EXPECT_EQ(ahead.imagesMade(), 0) << neededAtOnce;
            EXPECT_TRUE(ahead.askImage(glyph, pixelSize, subpixelStep)) << neededAtOnce;
            EXPECT_EQ(std::tie(image.left, image.top, image.width, image.height),
                      std::tie(made.left, made.top, made.width, made.height));
            EXPECT_EQ(pixelsOf(image), pixelsOf(made)) << neededAtOnce;
        }
    }
}

}  // namespace
}  // namespace pennant
