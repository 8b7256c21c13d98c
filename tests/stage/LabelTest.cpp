#include "stage/Label.h"

#include <tuple>

#include "stage/Atlas.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using LabelTest = StageTest;

/// How many glyphs each line holds.
std::vector<int> glyphsPerLine(const TextLayout& layout) {
    std::vector<int> counts;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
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
                EXPECT_EQ(layout.glyphs.size(), 24u);
            }
        }
    }
}

TEST_F(LabelTest, GlyphsMadeTogetherAreThoseMadeOneByOne) {
    // Enough new ones to be shared with the helper threads, with repeats and blanks among them.
    const TextLayout layout("Harbor City Gulls, Harbor Bay 1234", {.font = Font::Bold, .fontSize = 23});
    std::vector<GlyphAtSize> glyphs;
    for (const auto& placed : layout.glyphs) {
        for (int step : {0, 3}) glyphs.push_back({placed.glyph, 34.5f, step});
    }
    Fonts together, oneByOne;
    Atlas togetherAtlas, oneByOneAtlas;
    together.makeImages(glyphs, togetherAtlas);
    const int made = together.imagesMade();
    const Surface* togetherPage = nullptr;
    const Surface* oneByOnePage = nullptr;
    for (const auto& [glyph, pixelSize, step] : glyphs) {
        const GlyphImage& shared = together.image(glyph, pixelSize, step, togetherAtlas);
        const GlyphImage& alone = oneByOne.image(glyph, pixelSize, step, oneByOneAtlas);
        ASSERT_EQ(std::tie(shared.left, shared.top, shared.width, shared.height),
                  std::tie(alone.left, alone.top, alone.width, alone.height));
        EXPECT_EQ(std::tie(shared.region.left, shared.region.top), std::tie(alone.region.left, alone.region.top))
            << "placed in the same order";
        if (shared.width > 0) {
            togetherPage = shared.region.surface;
            oneByOnePage = alone.region.surface;
        }
    }
    EXPECT_EQ(together.imagesMade(), made) << "all were made together";
    EXPECT_EQ(oneByOne.imagesMade(), made);
    ASSERT_TRUE(togetherPage && oneByOnePage);
    ASSERT_EQ(togetherPage->uploads.size(), oneByOnePage->uploads.size());
    for (size_t i = 0; i < togetherPage->uploads.size(); ++i) {
        EXPECT_EQ(togetherPage->uploads[i].image.pixels, oneByOnePage->uploads[i].image.pixels) << i;
    }
}

}  // namespace
}  // namespace pennant
