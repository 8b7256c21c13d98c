/*
 * Feeds markup to the rich label and typed text to the text field, then reads back lines, pieces,
 * styles and pixels. A label holds one node for each line, and in it one Label for each run of a
 * single style, which linesOf flattens to strings. The field gets its input through the one shared
 * TextInput, so what a test sets there has to be undone at its end.
 */
#include "services/LanguageController.h"
#include "stage/Label.h"
#include "stage/TextInput.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PictureTest.h"
#include "widget/QorTextField.h"
#include "widget/RichLabel.h"

namespace pennant {
namespace {

using Lines = std::vector<std::string>;

class TextWidgetsTest : public PictureTest {
protected:
    TextWidgetsTest() { addImage("packaging/common/image/image.png", {12, 12}, Color::hex(0x1E3454)); }

    static RichLabel* rich(std::string_view text, float wrapWidth = RichLabel::kNoWrap) {
        // Each line takes 24 + 10 = 34 points in height, which the size check for three lines
        // relies on.
        return RichLabel::create(text, "Noto Sans", 20, {}, 24, 10, 300, Alignment::Left, wrapWidth);
    }
    /// Each line's labels, with a bar between them.
    static Lines linesOf(const RichLabel* label) {
        Lines lines;
        for (const Node* line : label->children()) {
            std::string& text = lines.emplace_back();
            // The bar goes in only once there is text, so an empty first piece leaves no trace.
            for (const Label* piece : line->childrenOfType<Label>()) text += (text.empty() ? "" : "|") + piece->text();
        }
        return lines;
    }

    FakeHost host;
    TextInput& keyboard = *TextInput::GetInstance();
};

TEST_F(TextWidgetsTest, MarkupMakesLinesAndPieces) {
    // Both a written backslash-n and a real line break end a line, and one at the very end opens
    // no further line. An @ without a brace is plain text, as is a brace that closes nothing.
    // Surplus @{} are ignored, while an unclosed tag swallows all that follows, line breaks
    // included. Unusable numbers and a broken UTF-8 byte must do no harm, not even in drawing.
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"a\\n\nb\n", {"a", "", "b"}},
        {"50@% off@", {"50@% off@"}},
        {"x@@{B}y", {"x@|y"}},
        {"a@{}@{}b}", {"a|b}"}},
        {"a@{B,20 and\nthe rest", {"a"}},
        {"@{B,nan,x,,,,1e99,-inf,9,9}a\xFF", {"a\xFF"}},
    };
    for (const auto& [markup, lines] : cases) EXPECT_EQ(linesOf(show(rich(markup))), lines) << markup;
    renderer().record(director());
    EXPECT_EQ(rich("a\n\nb")->size(), (Size{300, 3 * 34}));
}

TEST_F(TextWidgetsTest, StylesStackAndTextBeforeTheFirstTakesTheDefault) {
    const auto* label = RichLabel::create("a@{R,20}b@{ B ,30,256,128,0,51}c@{}d", 400, Alignment::Right, -1);
    const auto pieces = label->childAt(0)->childrenOfType<Label>();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_GT(pieces[0]->width(), 0);
    EXPECT_EQ(pieces[2]->style(), (TextStyle{.font = Font::Bold, .fontSize = 30}));
    // The tag's red is 256, one more than a byte holds, and comes out as 0 instead of 255.
    EXPECT_EQ(pieces[2]->color(), (Color{0, 128, 0}));
    EXPECT_EQ(pieces[2]->opacity(), 51);
    EXPECT_EQ(pieces[3]->style(), pieces[1]->style());
    // The closing tag returns to the style of "b", whose tag named no colour, hence white.
    EXPECT_EQ(pieces[3]->color(), kWhite);
    EXPECT_FLOAT_EQ(pieces[3]->worldBounds().right(), 400);
}

TEST_F(TextWidgetsTest, WrapsByWordsOrByCharacters) {
    EXPECT_EQ(linesOf(rich("one @{B}two  three four @{}go", 105)), (Lines{"one |two", "three", "four |go"}));
    // A word wider than the limit is not split but moved to the next line, which leaves the first
    // one empty.
    EXPECT_EQ(linesOf(rich("unbreakable", 50)), (Lines{"", "unbreakable"}));
    // From here on text breaks between characters, so the expectations for word wrap have to come
    // first.
    LanguageController::setCurrentLanguage("JA");
    EXPECT_EQ(linesOf(rich("あいうえおかきくけこさ", 85)), (Lines{"あいうえ", "おかき", "くけこ", "さ"}));
    // Latin words inside such a text break between any two letters too, and spaces count as characters.
    EXPECT_EQ(linesOf(rich("so far away", 60)), (Lines{"so far ", "away"}));
    // The same pattern as for the kana above: four characters on the first line, then three on
    // each full line.
    EXPECT_EQ(linesOf(rich("unbreakable", 50)), (Lines{"unbr", "eak", "abl", "e"}));
    EXPECT_EQ(linesOf(rich("選手 Eagle Eye", 60)), (Lines{"選手 E", "agle ", "Eye"}));
}

TEST_F(TextWidgetsTest, EveryScriptIsDrawnInItsStyle) {
    const char* texts[] = {"@{B,22,240,102,46,255}Gulls@{} win 5-3", "@{B,22,240,102,46,255}갈매기@{} 5대 3 승리",
                           "@{B,22,240,102,46,255}カモメ@{}が5対3で勝利", "@{B,22,240,102,46,255}海鷗@{}以5比3獲勝"};
    std::vector<RichLabel*> labels;
    for (int i = 0; i < 4; ++i) {
        RichLabel* label = show(rich(texts[i]));
        // The labels are 120 apart and one line high, so the pixels counted within one label's
        // bounds belong to it alone.
        label->setPosition(100, 560 - 120.f * static_cast<float>(i));
        labels.push_back(label);
    }
    render();
    for (const RichLabel* label : labels) {
        const Rect bounds = label->worldBounds();
        const auto pieces = label->childAt(0)->childrenOfType<Label>();
        ASSERT_EQ(pieces.size(), 2u);
        int clay = 0, chalk = 0;
        for (float x = bounds.x; x < bounds.right(); ++x) {
            for (float y = bounds.y; y < bounds.top(); ++y) {
                const uint32_t pixel = pixelAt(x, y);
                // The same colour as 240,102,46 in the markup; the text after the tag is white.
                // Counting both shows that each piece is drawn, and in its own colour.
                clay += testing::Matches(IsColor(0xF0662Eu))(pixel);
                chalk += testing::Matches(IsColor(0xFFFFFFu))(pixel);
            }
        }
        EXPECT_GT(clay, 20) << pieces[0]->text();
        EXPECT_GT(chalk, 20) << pieces[1]->text();
    }
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

TEST_F(TextWidgetsTest, AFieldTakesLimitedInputWhileItIsBeingEdited) {
    std::vector<bool> switches;
    keyboard.setKeyboardSwitch([&](bool open, const Rect&) { switches.push_back(open); });
    auto* field = framed<QorTextField>({100, 100, 300, 48});
    field->setText("too early");
    show(field);
    // The field is not being edited yet. Neither this nor the text set before entering is in the
    // field when typing begins below.
    keyboard.insertText("unheard");
    EXPECT_EQ(field->text(), "");

    tap(field);
    keyboard.insertText("갈매기\n123456");
    // Eight characters, counted as characters and not as bytes. The line break is dropped without
    // using up a place, and the 6 no longer fits.
    EXPECT_EQ(field->text(), "갈매기12345");
    for (int i = 0; i < 6; ++i) keyboard.deleteBackward();
    // The first two are emoji and are dropped. The other two lie just past the Emoticons and
    // Dingbats blocks and are kept, which pins the ends of the filtered ranges.
    keyboard.insertText("\U0001F600☀\U0001F650⟀");
    tap(Vec2{700, 500});
    EXPECT_EQ(field->text(), "갈매\U0001F650⟀");

    tap(field);
    field->removeFromParent();
    // The second false comes from removing the field: leaving the stage while being edited closes
    // the keyboard.
    EXPECT_EQ(switches, (std::vector{true, false, true, false}));
    show(field);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->childCount(), 1);
    // The callback refers to the local list, while the keyboard outlives this test.
    keyboard.setKeyboardSwitch({});
}

}  // namespace
}  // namespace pennant
