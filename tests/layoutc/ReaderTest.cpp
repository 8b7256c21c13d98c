/*
 * Checks how a layout file becomes nodes: members bound to their owner, sub-layouts, language,
 * files held ahead and files that cannot be read. Input comes either from markup, which load()
 * compiles into main.ccbi, or from a LayoutFile built by hand and encoded. The hand-built ones go
 * to the reader as bytes, or to FileSearch under a path when another layout has to find them.
 * Problems are gathered as faults, which takeFaults hands over in the order they arose, so most
 * tests end by comparing that list.
 */
#include "stage/ControlButton.h"
#include "stage/FileSearch.h"
#include "stage/Label.h"
#include "stage/ParticleSystem.h"
#include "stage/Sprite.h"
#include "stage/layout/LayoutFile.h"
#include "tests/layoutc/CompiledLayoutTest.h"
#include "widget/QorExtMenuItem.h"
#include "widget/View.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds a reader of its own to the fixture, for tests that need to ask the reader something after
// the load. library_ belongs to the base class and so is built before reader_ and destroyed after
// it.
struct ReaderTest : CompiledLayoutTest {
    // Feeds bytes to the reader directly, with no file behind them, which allows layouts cut short
    // or put together by hand.
    Node* readBytes(std::string_view bytes) { return reader_.readBytes(bytes, "bytes.ccbi", &bind_, kScreen); }
    // The owner's side of a timeline callback; it notes which root called, so that copies of one
    // sub-layout can be told apart.
    void onShown(View root) { shown_.push_back(root.node()); }

    LayoutReader reader_{library_};
    std::vector<Node*> shown_;
};

TEST_F(ReaderTest, BindsMembersAndReportsMismatches) {
    // One variable for each way a binding can go: found, found with another type, not in the file,
    // and not in the file but optional.
    Ref<Label> title, wrong, absent, optional;
    Weak<QorExtMenuItem> button;
    std::vector<View> rows;
    bind_.member("title", title);
    bind_.member("wrong", wrong);
    bind_.member("absent", absent);
    bind_.optionalMember("optional", optional);
    bind_.member("button", button);
    bind_.member("row", rows);

    // The names are resolved during the load, so the bindings above have to be made first. The
    // node called unknown has no binding and raises no fault.
    const Node* root = load(
        "<Stack><Text member='title'/><Node member='wrong'/><Node member='unknown'/>"
        "<Button member='button'/><Node member='row' repeat='2'/></Stack>");
    // What the file lacks shows only when asked for. The member of the wrong type was reported by
    // the load and is not reported a second time as missing.
    bind_.reportMissingMembers("main.ccbi");
    EXPECT_EQ(title.get(), root->childAt(0));
    // One level deeper than its place in the markup, because a button outside a menu is given a
    // menu of its own.
    EXPECT_EQ(button.get(), root->childAt(3)->childAt(0));
    // A vector takes each node of the name, here the two that repeat makes.
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_FALSE(wrong);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("member wrong"), HasSubstr("no member absent")));
}

TEST_F(ReaderTest, SubLayoutsHaveTheirOwnPlayerAndCallTheSameOwner) {
    bind_.timeline("shown", &ReaderTest::onShown);
    const Node* root = show(load("<Row><Include path='card.ccbi' scale='0.5' repeat='2'/></Row>", R"(
        <layout path="card.ccbi"><Node size="100"/>
          <timeline name="in" preset="pop" callback="shown"/><timeline name="odd" callback="unheard"/>
        </layout>)"));
    // Copies made by repeat are tagged from 0, so tag 1 is the second one.
    Node* second = root->childByTag(1);
    second->timelines()->play("in");
    runSeconds(0.5f);
    EXPECT_THAT(shown_, ElementsAre(second));
    // The card of 100 is shown at half size, and in the row it stands to the right of the first
    // copy: x 50, width 50.
    EXPECT_EQ(second->boundingBox(), (Rect{50, 275, 50, 50}));
    EXPECT_FALSE(root->timelines()->has("in"));

    // The unheard callback is reported when its timeline plays and not at the load; otherwise the
    // two copies would have given two faults here.
    second->timelines()->play("odd");
    runFrames(2);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("no timeline callback unheard")));
}

TEST_F(ReaderTest, ARootThatIsASubLayoutLeavesNothingOfTheInnerPlayerRunning) {
    // The inner layout starts a timeline of one second by itself, which is what could be left
    // running.
    ASSERT_TRUE(FileSearch::GetInstance()->write(
        "inner.ccbi",
        LayoutFile{.root = {.className = "Node"}, .timelines = {{.name = "in", .duration = 1}}, .autoplay = "in"}
            .encode()));
    // The outer root is the sub-layout node itself, with no node around it, so the inner root ends
    // up as the root of the whole file.
    const LayoutFile outer{
        .root = {.className = "SubLayout", .properties = {{"path", PropertyKind::String, std::string("inner.ccbi")}}}};
    const Node* root = readBytes(outer.encode());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->runningActionCount(), 0);
}

TEST_F(ReaderTest, NamesTheImagesOfAFileAndItsSubLayoutsAheadOfAnyRead) {
    const auto sprite = [](const char* type, const char* image) {
        return LayoutNode{.className = type, .properties = {{"image", PropertyKind::Image, std::string(image)}}};
    };
    const auto subLayout = [](const char* path) {
        return LayoutNode{.className = "SubLayout", .properties = {{"path", PropertyKind::String, std::string(path)}}};
    };
    // The outer file names this one twice, yet its images are to be listed once.
    const LayoutFile inner{
        .root = {.className = "Node",
                 .children = {sprite("QorSprite", "x/local_en/b.png"), sprite("Sprite", "x/a.png")}}};
    const LayoutFile outer{.root = {.className = "Node",
                                    .children = {sprite("Sprite", "x/local_en/a.png"), subLayout("inner.ccbi"),
                                                 subLayout("missing.ccbi"), subLayout("inner.ccbi")}}};
    ASSERT_TRUE(FileSearch::GetInstance()->write("inner.ccbi", inner.encode()));
    ASSERT_TRUE(FileSearch::GetInstance()->write("outer.ccbi", outer.encode()));
    // Language 2 turns the plain sprite's local_en into local_jp, while the QorSprite keeps the
    // path it was given. The names come back sorted, not in the order of the nodes, and a
    // sub-layout that is missing is passed over without a fault. No image has to exist for this.
    EXPECT_THAT(LayoutReader(library_, 2).imagesOf("outer.ccbi"),
                ElementsAre("x/a.png", "x/local_en/b.png", "x/local_jp/a.png"));
    EXPECT_THAT(LayoutReader(library_).imagesOf("nowhere.ccbi"), testing::IsEmpty());
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
}

TEST_F(ReaderTest, AHeldFileAndItsSubLayoutsServeLoadsUntilTheHoldGoes) {
    // The member name is stored in the file and becomes the node's name, which tells the versions
    // of a file apart.
    const auto write = [](const char* path, const char* name, std::vector<LayoutNode> children = {}) {
        const LayoutFile file{{.className = "Node", .member = name, .children = std::move(children)}};
        ASSERT_TRUE(FileSearch::GetInstance()->write(path, file.encode()));
    };
    const LayoutNode inner{.className = "SubLayout",
                           .properties = {{"path", PropertyKind::String, std::string("inner.ccbi")}}};
    write("inner.ccbi", "innerThen");
    write("outer.ccbi", "outerThen", {inner});
    // Held before the files are written again below, so that reads can be seen to use the contents
    // of this moment, for the sub-layout as well.
    std::unique_ptr<HeldLayout> held = LayoutReader::holdAhead("outer.ccbi");
    // Holding a file that does not exist raises no fault. The single one expected at the end comes
    // from the read.
    const std::unique_ptr<HeldLayout> missing = LayoutReader::holdAhead("none.ccbi");
    write("inner.ccbi", "innerNow");
    write("outer.ccbi", "outerNow", {inner});

    const auto names = [&] {
        const Node* root = reader_.read("outer.ccbi", nullptr, kScreen);
        return root ? root->name() + "/" + root->childAt(0)->name() : "";
    };
    EXPECT_EQ(names(), "outerThen/innerThen");
    // A second read gives the same, so a hold is not used up by the first load.
    EXPECT_EQ(names(), "outerThen/innerThen");
    held.reset();
    EXPECT_EQ(names(), "outerNow/innerNow");
    EXPECT_EQ(reader_.read("none.ccbi", nullptr, kScreen), nullptr);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("missing")));
}

TEST_F(ReaderTest, OnlyPlainSpritesFollowTheLanguage) {
    // Both language folders in the path are replaced, not just the first.
    EXPECT_EQ(localizedPath("a/local_ko/local_jp/c.png", 0), "a/local_en/local_en/c.png");
    // Each image exists in both languages, so that the path shown is a matter of choice and not of
    // what could be found.
    addImage("x/local_en/a.png", {4, 4});
    addImage("x/local_jp/a.png", {4, 4});
    addImage("x/local_en/b.png", {4, 4});
    addImage("x/local_jp/b.png", {4, 4});
    load(
        "<Stack><Sprite id='plain' image='x/local_en/a.png'/><QorSprite id='own' image='x/local_en/a.png'/></Stack>"
        "<timeline name='swap' target='plain own' image='0: x/local_en/b.png'/>");
    // Language 2 picks local_jp; main.ccbi itself keeps the paths as written.
    Node* root = show(read("main.ccbi", 2));
    const auto sprites = root->childrenOfType<Sprite>();
    EXPECT_EQ(sprites.at(0)->imagePath(), "x/local_jp/a.png");
    EXPECT_EQ(sprites.at(1)->imagePath(), "x/local_en/a.png");

    // One key with one path serves both targets, and the type of each target decides again whether
    // the path follows the language.
    root->timelines()->play("swap");
    runFrames(2);
    EXPECT_EQ(sprites.at(0)->imagePath(), "x/local_jp/b.png");
    EXPECT_EQ(sprites.at(1)->imagePath(), "x/local_en/b.png");
}

TEST_F(ReaderTest, EveryTextFollowsTheLanguageOfTheLoad) {
    // After the key, the columns stand in the order of the languages from 0, so language 1 reads
    // the Korean one.
    write("test.texts", "hello | Hi | 안녕 | やあ | 嗨\n");
    load("<Stack><Text text='hello'/><BitmapLabel text='hello'/><ControlButton title='hello'/></Stack>");
    const Node* root = read("main.ccbi", 1);
    ASSERT_TRUE(root);
    const auto labels = root->childrenOfType<Label>();
    // The bitmap label counts as a label too. The button's title does not appear, as it lies
    // inside the button and is not a child of the root.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->text(), "안녕");
    EXPECT_EQ(labels[1]->text(), "안녕");
    EXPECT_EQ(root->childrenOfType<ControlButton>().at(0)->title().text(), "안녕");
}

TEST_F(ReaderTest, PropertiesThatATypeDoesNotTakeAreKeptAside) {
    // One property that the type takes, one that it does not take, and one whose kind is wrong.
    // The last two are put aside without failing the load, so the particles stay visible.
    const LayoutFile file{{.className = "ParticleSystem",
                           .properties = {{"active", PropertyKind::Check, false},
                                          {"visible", PropertyKind::Check, false},
                                          {"tag", PropertyKind::String, std::string("of the wrong kind")}}}};
    const auto* particles = dynamic_cast<ParticleSystem*>(readBytes(file.encode()));
    EXPECT_FALSE(particles->isActive());
    EXPECT_TRUE(particles->isVisible());
    EXPECT_EQ(reader_.customProperties().size(), 2u);
}

TEST_F(ReaderTest, AFileThatCannotLoadGivesNoRootAndBindsNothing) {
    Ref<Node> member;
    bind_.member("member", member);
    // The bound root comes before the child that fails. Binding must therefore wait until the
    // whole file is known to load, or member would keep a node of a discarded tree.
    const LayoutFile unknown{{.className = "Node", .member = "member", .children = {{.className = "MainScene"}}}};
    const LayoutFile endless{
        {.className = "SubLayout", .properties = {{"path", PropertyKind::String, std::string("self.ccbi")}}}};
    // The file has to exist under its own name for the layout to include itself; otherwise the
    // fault would be a missing file.
    ASSERT_TRUE(writeFile(folder() / "package/self.ccbi", endless.encode()));
    LayoutFile deep{{.className = "Node"}};
    // Wraps the tree in one more node per round. The new root copies the old one before it takes
    // its place.
    for (int level = 0; level < 100; ++level) deep.root = {.className = "Node", .children = {deep.root}};

    // The faults below follow this order. Endless inclusion is stopped as too deep, while nesting
    // too far inside one file counts as damage.
    for (const LayoutFile& file : {unknown, endless, deep}) EXPECT_EQ(readBytes(file.encode()), nullptr);
    EXPECT_EQ(read("none.ccbi"), nullptr);
    EXPECT_FALSE(member);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("unknown node type"), HasSubstr("too deep"), HasSubstr("damaged"),
                                          HasSubstr("missing")));

    // The same bytes load once the type is known, so nothing but the class name stood in the way.
    library_.addPlainLayer("MainScene");
    EXPECT_NE(readBytes(unknown.encode()), nullptr);
}

TEST_F(ReaderTest, SurvivesEveryTruncationAndDamagedByte) {
    // Mixes texts, particles, a list and a timeline that starts by itself, so that the damage
    // reaches many kinds of record and the frame run below plays them.
    load(R"(<Row><Text text="ok" id="a"/><Box/><Sparkles/><List rowHeight="9"/></Row>
            <timeline name="in" preset="slide" target="a" callback="done" autoplay="true"/>)");
    const std::string bytes = *FileSearch::GetInstance()->read("main.ccbi");
    // Keeps the flood of messages from thousands of broken reads out of the test's output.
    testing::internal::CaptureStderr();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // A file cut anywhere is refused, the empty one included.
        EXPECT_EQ(readBytes(bytes.substr(0, at)), nullptr);
        // Flips the lowest bit, one high bit, or the whole byte.
        for (const int flip : {0x01, 0x40, 0xFF}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            // Damage may still leave a readable file, so no result is expected. Whatever was read
            // has to last through a frame on stage and its removal.
            scene().addChild(readBytes(damaged));
            runFrames();
            scene().removeAllChildren();
        }
    }
    testing::internal::GetCapturedStderr();
    // Each of the bytes.size() truncations alone has to leave at least one fault.
    EXPECT_GE(takeFaults().size(), bytes.size());
}

}  // namespace
}  // namespace pennant
