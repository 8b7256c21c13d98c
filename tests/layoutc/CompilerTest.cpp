/*
 * Compiles short layout sources and checks the loaded nodes, the generated tag headers or the
 * reported errors. Most expectations are exact strings: frames measured on a 1000 by 600 screen,
 * texts found by tag, or parts of messages with their file and line. Tests that build more than
 * once rely on files left from the earlier steps, so the order of their writes and builds is part
 * of what they check.
 */
#include "stage/Label.h"
#include "stage/Timeline.h"
#include "tests/layoutc/CompiledLayoutTest.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

using CompilerTest = CompiledLayoutTest;

/// "left,top widthxheight" of each tagged child, in the authors' terms.
std::string framesOf(const Node& parent) {
    // Boxes have their origin at the bottom left, so the top edge is turned round against the
    // parent's height. In a parent 600 high, a box with y 570 and height 20 has its top at 590 and
    // is written as 10 from the top. Children without a tag, such as decoration, are left out.
    std::string frames;
    for (const Node* child : parent.children()) {
        if (child->tag() == Node::kNoTag) continue;
        const Rect box = child->boundingBox();
        frames +=
            fmt::format("{}{},{} {}x{}", frames.empty() ? "" : "; ", std::lround(box.x),
                        std::lround(parent.height() - box.top()), std::lround(box.width), std::lround(box.height));
    }
    return frames;
}

std::string textOf(const Node* node) {
    // A null node also ends as "(no label)", so a missing child gives a readable mismatch instead
    // of a crash.
    const auto* label = dynamic_cast<const Label*>(node);
    return label ? label->text() : "(no label)";
}

TEST_F(CompilerTest, PlacesChildrenByEdgesRowsColumnsAndGrids) {
    // In the first row, padding 20, the left margin 10, the width 100 and two gaps of 10 leave 830
    // of 1000. Shares of 1 and 2 make 277 and 553, and the last child fills the parent without
    // taking part. With `justify='between'`, three children of 100 leave 700, so 350 goes into
    // each space and they start at 0, 450 and 900. The grid's columns are (1000 - 20) / 2 = 490
    // wide.
    const std::pair<std::string, std::string> cases[] = {
        {"<Stack padding='10 20'><Node/><Node size='40'/><Node size='40 20' right='5' top='0'/></Stack>",
         "20,10 960x580; 480,280 40x40; 935,10 40x20"},
        {"<Stack><Node width='50%-8' left='0' bottom='100'/><Node size='20' x='25%' y='30' dx='1'/></Stack>",
         "0,0 492x500; 241,20 20x20"},
        {"<Row gap='10' padding='20'><Node width='100' left='10'/><Node/><Node grow='2' height='50'/><Node "
         "fill='parent'/></Row>",
         "30,20 100x560; 140,20 277x560; 427,275 553x50; 0,0 1000x600"},
        {"<Row justify='between' align='end'><Node size='100' repeat='3'/></Row>",
         "0,500 100x100; 450,500 100x100; 900,500 100x100"},
        {"<Column gap='8'><Row><Node size='30'/><Node height='40'/></Row><Node/></Column>",
         "0,5 30x30; 30,0 970x40; 0,48 1000x552"},
        {"<Column><Node height='10'/><Node height='20' push='true'/></Column>", "0,0 1000x10; 0,580 1000x20"},
        {"<Stack><Row right='0' gap='4'><Node size='48' repeat='2'/></Row></Stack>", "900,276 48x48; 952,276 48x48"},
        {"<Grid columns='2' gap='20' rowHeight='50'><Node repeat='3'/></Grid>",
         "0,0 490x50; 510,0 490x50; 0,70 490x50"},
    };
    // The cases share one source file and one build. A row nested in a column or stack leaves no
    // node of its own: its children are listed straight under the root, as in "0,5 30x30; 30,0
    // 970x40", where the 30 high node is centred in a row 40 high.
    std::string source;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        source += fmt::format("<layout path='{}.ccbi'>{}</layout>", i, cases[i].first);
    write("cases.xml", "<layouts>" + source + "</layouts>");
    ASSERT_THAT(build().errors, testing::IsEmpty());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(framesOf(*read(fmt::format("{}.ccbi", i))), cases[i].second) << cases[i].first;
}

TEST_F(CompilerTest, OneFileFitsEveryScreen) {
    load(
        "<Row padding='20' gap='20'><Node width='200'/><List rowHeight='50' columns='2' gap='10' "
        "gridMember='grid'/></Row>");
    // Reads the file compiled above again for another parent size. The list gets 1400 - 40 - 200 -
    // 20 = 1140, and its two columns (1140 - 10) / 2 = 565 each, so the sizes are worked out on
    // loading and not fixed by the compiler.
    const Node* wide = read("main.ccbi", 0, {1400, 640});
    EXPECT_EQ(framesOf(*wide), "20,20 200x600; 240,20 1140x600");
    EXPECT_EQ(dynamic_cast<QorGridLayer&>(*wide->descendantByName("grid")).getItemSize(), (Size{565, 50}));
}

TEST_F(CompilerTest, TagsCountOnlyTheAuthorsChildren) {
    // Numbers follow the position among the author's children, and children with `tag="none"` are
    // not counted. "a" and "b" take 0 and 1, through the row that holds them. "displaced" would be
    // 2, but loses it to the child that asks for 2. That child still uses up position 3, so the
    // button is 4.
    const Node* popup = load(R"(
        <Popup title="=Title" onClose="close" height="400">
          <Row><Text text="=a"/><Text text="=caption" tag="none"/><Text text="=b"/></Row>
          <Row tag="none"><Text text="=heading"/></Row>
          <Text text="=displaced"/>
          <Text text="=given" tag="2"/>
          <Button text="ok"/>
        </Popup>)");
    std::vector<std::string> tagged;
    for (const Node* child : popup->children()) {
        if (child->tag() != Node::kNoTag) tagged.push_back(fmt::format("{} {}", child->tag(), textOf(child)));
    }
    EXPECT_THAT(tagged, ElementsAre("0 a", "1 b", "2 given", "4 (no label)"));
    // A button loads as a menu around a single item, and both carry the tag.
    EXPECT_EQ(Menu::loneItemOf(popup->childByTag(4))->tag(), 4);
}

TEST_F(CompilerTest, NamedTagsKeepTheirNumbersAndReachTheHeaderOfTheirSource) {
    // "rank" asks for 4 but still fills position 0, so "logo" is 1. The caption in the untagged
    // row is not counted, which makes "go" 2 and "figures" 3. Children of "figures" are numbered
    // afresh, so "losses" is 1 there although "logo" has 1 as well.
    write("rows.xml", R"(<layouts>
        <layout path="server/ccbi/rows/club_row.ccbi">
          <Row>
            <Text text="=4" tag="rank=4"/>
            <Text text="=logo" tag="logo"/>
            <Row tag="none"><Text text="=caption"/></Row>
            <Button text="=go" tag="go"/>
            <Node tag="figures"><Text text="=w"/><Text text="=l" tag="losses"/></Node>
          </Row>
        </layout>
        <layout path="server/ccbi/rows/plain.ccbi"><Node/></layout>
      </layouts>)");
    write("plain.xml", "<layout path='server/ccbi/other.ccbi'><Node><Text tag='1'/></Node></layout>");
    // No source is named "removed", so writing the headers has to delete this leftover.
    ASSERT_TRUE(writeFile(folder() / "tags/test/removed.h", "#pragma once\n"));

    EXPECT_THAT(writeTagHeaders().errors, testing::IsEmpty());
    const std::string header = readFile(folder() / "tags/test/rows.h").value_or("");
    EXPECT_THAT(header,
                HasSubstr("namespace pennant::layouts {\n\n/// server/ccbi/rows/club_row.ccbi\n"
                          "namespace club_row {\n"
                          "enum Tags : int { kRank = 4, kLogo = 1, kGo = 2, kFigures = 3, kLosses = 1 };\n}\n"));
    // A layout without names gets no namespace. A tag given only as a number, like the one in
    // plain.xml, is not a name either.
    EXPECT_THAT(header, testing::Not(HasSubstr("plain")));
    EXPECT_THAT(readFile(folder() / "tags/test/plain.h").value_or(""), testing::Not(HasSubstr("namespace")));
    EXPECT_FALSE(std::filesystem::exists(folder() / "tags/test/removed.h"));

    // The numbers in the loaded nodes must match those in the header, or code that uses the
    // constants would find the wrong child.
    ASSERT_THAT(build().errors, testing::IsEmpty());
    const Node* row = read("server/ccbi/rows/club_row.ccbi");
    EXPECT_EQ(textOf(row->childByTag(4)), "4");
    EXPECT_EQ(textOf(row->childByTag(1)), "logo");
    EXPECT_EQ(Menu::loneItemOf(row->childByTag(2))->tag(), 2);
    EXPECT_EQ(textOf(row->childByTag(3)->childByTag(1)), "l");
}

TEST_F(CompilerTest, AComponentsNamesAreItsOwnAndEveryUseSharesThem) {
    // The Text whose condition is false is not made and takes no number, so "club" is 0. "runs"
    // fills position 1 under the number 5.
    write("parts.xml", R"(<components>
        <component id="Score" side="home" lead="false">
          <Node><Text text="=caption" tag="none"/><Text if="{lead}"/><Text text="={side}" tag="club"/><Text tag="runs=5"/></Node>
        </component>
      </components>)");
    // "extra" is added after the component's own children at position 2. Its name goes to the
    // header of box.xml, where it is written, and not to that of the component.
    write("box.xml", R"(<layout path="server/ccbi/box.ccbi">
        <Row><Score side="away"><Text text="=extra" tag="extra"/></Score><Score tag="homeSide"/></Row>
      </layout>)");
    write("line.xml", "<layout path='server/ccbi/line.ccbi'><Row><Text/><Score/></Row></layout>");

    EXPECT_THAT(writeTagHeaders().errors, testing::IsEmpty());
    EXPECT_THAT(readFile(folder() / "tags/test/parts.h").value_or(""),
                HasSubstr("/// the component Score\nnamespace Score {\nenum Tags : int { kClub = 0, kRuns = 5 };"));
    EXPECT_THAT(readFile(folder() / "tags/test/box.h").value_or(""),
                HasSubstr("namespace box {\nenum Tags : int { kExtra = 2, kHomeSide = 1 };\n}\n"));
    EXPECT_THAT(readFile(folder() / "tags/test/line.h").value_or(""), testing::Not(HasSubstr("namespace")));

    ASSERT_THAT(build().errors, testing::IsEmpty());
    const Node* box = read("server/ccbi/box.ccbi");
    // The first use overrides `side`; the second falls back to the default "home".
    EXPECT_EQ(textOf(box->childByTag(0)->childByTag(0)), "away");
    EXPECT_EQ(textOf(box->childByTag(0)->childByTag(2)), "extra");
    EXPECT_EQ(textOf(box->childByTag(1)->childByTag(0)), "home");

    // A layout named as a component is given a name of its own for its tags.
    write("score.xml", "<layout path='server/ccbi/Score.ccbi'>\n<Node><Text tag='total'/></Node></layout>");
    EXPECT_THAT(writeTagHeaders().errors, ElementsAre(HasSubstr("would share the name Score")));
    write("score.xml",
          "<layout path='server/ccbi/Score.ccbi' names='ScoreBox'><Node><Text tag='total'/></Node></layout>");
    EXPECT_THAT(writeTagHeaders().errors, testing::IsEmpty());
    EXPECT_THAT(readFile(folder() / "tags/test/score.h").value_or(""),
                HasSubstr("namespace ScoreBox {\nenum Tags : int { kTotal = 0 };"));
    // The value has to work as a C++ namespace, which the hyphen prevents. An ordinary build
    // reports this too, not just the writing of headers.
    write("score.xml", "<layout path='server/ccbi/Score.ccbi' names='score-box'><Node/></layout>");
    EXPECT_THAT(build().errors, ElementsAre(HasSubstr("\"score-box\" is not a name for the tags of a layout")));
    // Empties the source so that the next check sees errors from line.xml alone.
    write("score.xml", "<layouts/>");

    // A use in another layout that gives a name another number is a mistake, where that use is.
    write("line.xml", "<layout path='server/ccbi/line.ccbi'>\n<Row><Score lead='true'/></Row></layout>");
    // With `lead` true the conditional Text is made and takes 0, which pushes "club" to 1. One
    // constant cannot hold for both this use and the one in box.xml, where it is 0.
    EXPECT_THAT(writeTagHeaders().errors,
                ElementsAre(AllOf(HasSubstr("test/line.xml:2: error: this use makes \"club\" tag 1"),
                                  HasSubstr("box.xml:2 makes it 0"))));
}

TEST_F(CompilerTest, ExpandsComponentsLoopsAndConditions) {
    // The loop splits each item at the colon into `name` and `n`, and `index` starts at 0, so "y"
    // is skipped. For "x", `twice` is 2 and the text "x 2.5". For "z", 3 > 2 adds the "!" and 6 +
    // 0.5 gives "z! 6.5".
    const Node* root = load(
        R"(<Row><for each="name n" in="x:1 y:2 z:3"><Count unless="{index == 1}" label="{name}" n="{n}" member="{name}"/></for></Row>)",
        R"(<component id="Count" label="required" n="0" twice="{n * 2}"><Text text="={label}{n > 2 ? '!' : ''} {twice + 0.5}"/></component>)");
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(textOf(root->descendantByName("x")), "x 2.5");
    EXPECT_EQ(textOf(root->descendantByName("z")), "z! 6.5");
}

TEST_F(CompilerTest, TextsReachLabelsAndLanguagePacks) {
    // After the key come the places in the packs, then one text for each of four languages. In the
    // file, \n stands for a line break, \s for a space that can end a text, and \| for a bar that
    // does not separate.
    write("test.texts", "# A comment\nhello main:99001 live:77.4 | Hi\\n%s\\s | 안녕 %s | やあ %s | 嗨 \\| %s\n");
    load("<Text text='hello'/>");
    EXPECT_EQ(textOf(read("main.ccbi", 0)), "Hi\n%s ");
    // "main:99001" is a tag in the main pack. "live:77.4" is a path in the live pack: child 77,
    // then its child 4. Language 3 picks the fourth text.
    EXPECT_EQ(textOf(read("server/ccbi/LanguagePack.ccbi", 1)->childByTag(99001)), "안녕 %s");
    EXPECT_EQ(textOf(read("server/ccbi/Live/LanguagePack.ccbi", 3)->childByTag(77)->childByTag(4)), "嗨 | %s");
}

TEST_F(CompilerTest, ASlidingRootMovesItsContentsAndCallsBack) {
    Node* caller = nullptr;
    // Bound before loading, because the reader receives `bind_` and connects the timeline's
    // callback by name.
    bind_.timeline("done", [&](Node* sender) { caller = sender; });
    Node* row = show(load(R"(<Stack><Node size="10" left="0" opacity="0.5" id="dot"/></Stack>
        <timeline name="in" preset="slide" distance="40" callback="done" next="idle" autoplay="true"/>
        <timeline name="idle" preset="blink" target="dot" next="idle"/>)"));
    // The dot is 10 wide at the left edge, so its centre rests at 5 and starts the slide 40
    // further right at 45. The root stays at the middle of the screen, as a slide on a root moves
    // its children instead.
    EXPECT_THAT(row->position(), IsAt(500, 300));
    EXPECT_THAT(row->childAt(0)->position(), IsAt(45, 300));
    runSeconds(0.25f);
    EXPECT_THAT(row->childAt(0)->position(), IsAt(5, 300));
    EXPECT_EQ(caller, row);
    EXPECT_EQ(row->timelines()->runningName(), "idle");
    // Half of 255 rounds to 128. The tolerance allows for "idle", which is already blinking the
    // dot.
    EXPECT_NEAR(row->childAt(0)->opacity(), 128, 3);
}

TEST_F(CompilerTest, EachMistakeIsReportedWithItsFileAndLine) {
    // Position matters in this list: the layout that includes m15.ccbi is the fifteenth and so
    // includes itself. An entry added above it means changing that number. In the case with
    // `tag='2'`, "name" is third and would count as 2 too, so the two collide.
    const std::pair<std::string, std::string> mistakes[] = {
        {"<Pannel/>", "unknown element <Pannel>"},
        {"<Panel colour='gold'/>", "<Panel> has no use for \"colour\""},
        {"<Panel color='mauve'/>", "unknown colour \"mauve\""},
        {"<Text style='huge'/>", "unknown style"},
        {"<Button text='nope'/>", "unknown text key \"nope\""},
        {"<Image src='packaging/none.png'/>", "nothing makes"},
        {"<Icon/>", "<Icon> needs \"name\""},
        {"<QorTicker speed='fast'/>", "is not a length"},
        {"<QorTicker moveDir='7'/>", "is not one of"},
        {"<Node width='{w}'/>", "unknown name \"w\""},
        {"<Row width='50'><Node width='80'/><Node/></Row>", "no room left"},
        {"<Popup><Node/></Popup>", "needs a height"},
        {"<Stack><Tab/></Stack>", "belongs in <Tabs>"},
        {"<Include path='none.ccbi'/>", "unknown layout"},
        {"<Include path='m15.ccbi'/>", "without end"},
        {"<Node/><Node/>", "exactly one root"},
        {"<Node/><timeline name='a' preset='fade' target='b'/>", "no node has the id"},
        {"<Node/><timeline name='a' next='b'/>", "no timeline is named"},
        {"<Node><Text tag='name'/><Node><Text tag='name=2'/></Node></Node>", "\"name\" is already used at"},
        {"<Node><Text tag='name=1'/><Text tag='1'/></Node>", "tag 1 of \"name\" is also another child's"},
        {"<Node><Text tag='2'/><Text/><Text tag='name'/></Node>", "tag 2 of \"name\" is also another child's"},
        {"<Node><Row tag='none'><Text tag='name'/></Row></Node>", "names a child that has no tag"},
        {"<Node><Text tag='club-name'/></Node>", "is not a tag name"},
        {"<Row><Moves/><Moves first='true'/></Row>", "this use makes \"moved\" tag 1, but the use at"},
    };
    std::string source =
        "<layouts><component id='Moves' first='false'><Node><Text if='{first}'/><Text tag='moved'/></Node></component>"
        "<layout path='good.ccbi'><Node/></layout>";
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [body, message] : mistakes) {
        source += fmt::format("\n<layout path='m{}.ccbi'>{}</layout>", expected.size() + 1, body);
        expected.push_back(
            AllOf(HasSubstr(fmt::format("test/bad.xml:{}: error: ", expected.size() + 2)), HasSubstr(message)));
    }
    write("bad.xml", source + "</layouts>");
    write("cut.xml", "<layout>\n<Node>\n</layout>");
    write("bad.texts", "a main:99001 | A\nb main:99001 | B\nc | C | only two\nd | %s | %s | none | %s\n");
    for (const char* place : {"cut.xml:3: ", "bad.texts:2: ", "bad.texts:3: ", "bad.texts:4: "})
        expected.push_back(HasSubstr(place));

    const layoutc::BuildReport report = build();
    // The lists must match one to one, so a mistake reported twice or an extra error fails as
    // well.
    EXPECT_THAT(report.errors, testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(report.compiled, ElementsAre("good.ccbi"));
}

TEST_F(CompilerTest, RebuildsOnlyWhatAChangeTouches) {
    write("card.xml", "<layout path='card.ccbi'><Node size='10'/></layout>");
    write("hand.xml", "<layout path='hand.ccbi'><Row><Include path='card.ccbi'/></Row></layout>");
    write("other.xml", "<layout path='other.ccbi'><Node/></layout>");
    EXPECT_EQ(build().compiled.size(), 3u);
    // Nothing changed since the first build, so nothing is compiled again.
    EXPECT_THAT(build().compiled, testing::IsEmpty());

    write("card.xml", "<layout path='card.ccbi'><Node size='20'/></layout>");
    write("other.xml", "<layout path='renamed.ccbi'><Node/></layout>");
    // hand.xml was not touched, but it includes card.ccbi and so has to follow its change. The
    // renamed layout counts as new, and the output under its old path is removed.
    EXPECT_THAT(build().compiled, UnorderedElementsAre("card.ccbi", "hand.ccbi", "renamed.ccbi"));
    EXPECT_FALSE(FileSearch::GetInstance()->exists("other.ccbi"));
    write("hand.xml", "<layout path='hand.ccbi'><Node/></layout>");
    // Dropping the include changes hand.ccbi alone; the card it used to include is not rebuilt.
    EXPECT_THAT(build().compiled, ElementsAre("hand.ccbi"));
}

}  // namespace
}  // namespace pennant
