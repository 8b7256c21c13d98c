/*
 * Tests the developer screens through two fixtures. The first plays the server to a layout sync:
 * each canned answer lets the sync send its next request, so a test walks from the lock through
 * the list of differences and the downloads to the release. The second shows scenes from the
 * assets beside the test binary, touches them or calls their buttons, and judges them by screen
 * type, timelines, host calls or pixels. Effects appear once frames have run, and a test renders
 * again before it reads pixels.
 */
#include "base/Files.h"
#include "screens/developer/LayoutBrowser.h"
#include "screens/developer/LayoutSync.h"
#include "screens/developer/QorMotionStreak.h"
#include "screens/developer/SpriteBlur.h"
#include "screens/developer/TestOrvane.h"
#include "screens/developer/TestScenes.h"
#include "services/CCBFileController.h"
#include "stage/FileSearch.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PictureTest.h"
#include "widget/NodeTypes.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

class LayoutSyncTest : public PictureTest {
protected:
    // Frames must run after the answer, because the sync handles it there and sends its next
    // request; the next call then answers that one.
    void answer(const std::string& body) {
        fake.answerLast(200, body);
        runFrames();
    }
    std::string lastBody() { return fake.requests.back().form["body"]; }

    FakeHost fake;
    FileSearch& files = *FileSearch::GetInstance();
};

TEST_F(LayoutSyncTest, SendsTheHashesOfTheWritableFolder) {
    // Of these four names the first alone belongs in the list: the list itself, a .DS_Store and a
    // name without a dot are left out.
    for (const char* name : {"a/b/c.txt", "hashList.txt", "a/.DS_Store", "undotted"})
        ASSERT_TRUE(files.write(name, "abc"));
    make<LayoutSync>()->start("me");
    answer(R"({"resultCode":"SUCCESS","data":{"lockId":"7"}})");

    // The hash is the MD5 of "abc", and an entry ends in CRLF.
    const std::string hashes = "a/b/c.txt,900150983cd24fb0d6963f7d28e17f72\r\n";
    // The boundary carries its leading CRLF, so even the first part of the body starts with one.
    const std::string boundary = "\r\n-----------------------------14737809831466499882746641449";
    const std::string part = boundary + "\r\nContent-Disposition: form-data; name=";
    EXPECT_EQ(files.read("hashList.txt"), hashes);
    EXPECT_EQ(lastBody(), part + "\"lockId\"\r\n\r\n7" + part + "\"type\"\r\n\r\nd" + part +
                              "\"hashList\"; filename=\"hashList.txt\"\r\n"
                              "Content-Type: application/octet-stream\r\n\r\n" +
                              hashes + boundary + "--\r\n");
}

TEST_F(LayoutSyncTest, NoPathLeavesTheWritableFolderAndAFailedFileDoesNotStopTheSync) {
    // Both bad paths below lead here, one by "..", the other as an absolute path.
    const fs::path outside = files.writableFolder().parent_path() / "out/x.txt";
    int failures = 0;
    bool isComplete = false;
    std::pair<int, int> progress;
    auto* sync = make<LayoutSync>();
    sync->onFileFailed = {this, [&] { ++failures; }};
    sync->onProgress = {this, [&](int done, int total) { progress = {done, total}; }};
    sync->onComplete = {this, [&] { isComplete = true; }};
    sync->start("me");
    answer(R"({"resultCode":"SUCCESS","data":{"lockId":"7"}})");
    answer(R"({"resultCode":"SUCCESS","data":{"diffrence":[{"path":"../out/x.txt"},{"path":")" + outside.string() +
           R"("},{"path":"in/a&b.txt"}]}})");
    // The refused paths are still downloaded: "first" and "second" answer them, and "third"
    // answers the path that may be stored.
    answer("first");
    answer("second");
    // A bare "&" in the path would start another form field, so it has to arrive as %26.
    EXPECT_EQ(lastBody(), "lockId=7&path=in%2Fa%26b.txt");
    answer("third");
    EXPECT_THAT(fake.requests.back().url, EndsWith("/download/release"));
    answer(R"({"resultCode":"SUCCESS"})");

    EXPECT_EQ(failures, 2);
    // Not even the folder for the refused file may have been made.
    EXPECT_FALSE(fs::exists(outside.parent_path()));
    EXPECT_EQ(files.read("in/a&b.txt"), "third");
    // The files that failed count as done, and the developer's screen still opens.
    EXPECT_EQ(progress, std::pair(3, 3));
    EXPECT_TRUE(isComplete);
}

class TestSceneTest : public PictureTest {
protected:
    TestSceneTest() {
        // Taken from the running binary, so the working directory does not matter.
        const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
        FileSearch::GetInstance()->setFolders(bin / "package", bin / "unpacked");
        registerWidgetTypes(CCBFileController::GetInstance()->library());
    }

    template <class T>
    View open() {
        make<T>()->show();
        runFrames(2);
        render();
        return Screen::current()->root();
    }

    FakeHost fake;
};

TEST_F(TestSceneTest, TwoScenesSwapAndAThirdIgnoresTouches) {
    open<AScene>();
    tap({100, 100});
    render();
    EXPECT_TRUE(Screen::current<BScene>());
    tap({100, 100});
    EXPECT_TRUE(Screen::current<AScene>());
    open<TestScene>();
    tap({100, 100});
    EXPECT_TRUE(Screen::current<TestScene>());
}

TEST_F(TestSceneTest, BrowserButtonsDriveThePagesSubLayouts) {
    const View root = open<TestSceneMiro>();
    const View page = root.member("m_ccbfileNode").at(0);
    // Calls the bound handler directly with a null sender, so the button's place on screen plays
    // no part.
    const auto press = [&](const char* name) { (*Screen::current()->bindings().findButton(name))(nullptr); };
    const auto playing = [&](int tag) { return View(page.node()->descendantByTag(tag)).runningTimeline(); };

    press("cbPlayerBtn2");
    press("cbPlayerBtn4");  // The figure has no such timeline.
    press("cbBtn3");
    EXPECT_THAT((std::array{playing(900), playing(300), playing(20), playing(30)}),
                ElementsAre("shake", "click3", "Default Timeline", ""));
    // A touch on the figure itself replaces the "shake" that the button started.
    tap({100, 400});
    EXPECT_EQ(playing(900), "Default Timeline");
}

TEST_F(TestSceneTest, ThePlayerFliesToWhereTheDragEnded) {
    const View player = open<TestOrvane>().member("player3D");
    press({100, 100});
    moveTo({700, 300});
    render();
    // The drag runs from (100, 100) to (700, 300), so its middle is (400, 200); something must be
    // drawn there that is absent at (400, 100).
    EXPECT_NE(pixelAt(400, 200), pixelAt(400, 100));
    release({700, 300});
    // After 60 frames the flight is still under way; after 130 it has ended where the finger let
    // go.
    runFrames(60);
    EXPECT_NEAR(player.as<Qor3DNode>()->object.z, 187.5f, 0.1f);
    runFrames(70);
    EXPECT_THAT(player.node()->worldPosition(), IsAt(700, 300));
}

TEST_F(TestSceneTest, TheCloseButtonCallsTheBridge) {
    open<TestSceneJNI>();
    tap({950, 10});
    EXPECT_THAT(fake.calls, ElementsAre("testBridge"));
}

TEST_F(TestSceneTest, PopupsStackAndCloseFromTheTop) {
    const auto priorities = [&] {
        std::vector<int> all;
        for (const QorPopup* popup : scene().childrenOfType<QorPopup>()) all.push_back(popup->touchPriority());
        return all;
    };
    QorPopup::create({200, 200});
    // The same point is tapped twice: first it opens a second popup, then the newer popup takes
    // the tap and closes, which leaves -129.
    tap({700, 400});
    render();
    EXPECT_THAT(priorities(), ElementsAre(-129, -130));
    tap({700, 400});
    EXPECT_THAT(priorities(), ElementsAre(-129));
}

TEST_F(TestSceneTest, TheStreakStaysAndStopsGrowingWhenFull) {
    auto* streak = show(make<QorMotionStreak>(QorMotionStreak::Style{.strokeWidth = 32, .color = {0, 255, 0}},
                                              "packaging/common/images/tmpMal03.png"));
    for (const float x : {100.f, 200.f, 300.f}) streak->setPosition({x, 100});
    // Long enough for a fading streak to disappear; this one must keep its first stretch, at 150,
    // and have nothing at 250, where it was already full.
    runSeconds(3);
    render();
    EXPECT_THAT(pixelAt(150, 100), IsColor(0x00FF00));
    EXPECT_THAT(pixelAt(250, 100), IsColor(0x000000));
    // The tint must reach the part already laid down, not just points added later.
    streak->tintWithColor({255, 0, 0});
    render();
    EXPECT_THAT(pixelAt(150, 100), IsColor(0xFF0000));
}

TEST_F(TestSceneTest, TheBlurSpreadsWithItsSize) {
    auto* sprite = show(make<SpriteBlur>("HelloWorld.png"));
    sprite->setAnchor({});
    render();
    // While the picture is sharp, column 44 has the plain colour of column 10; a blur of 8 must
    // carry the pole's colour into it.
    const uint32_t besideThePole = pixelAt(44, 100);
    EXPECT_THAT(besideThePole, IsColor(pixelAt(10, 100)));
    sprite->setBlurSize(8);
    render();
    EXPECT_THAT(pixelAt(44, 100), testing::Not(IsColor(besideThePole)));
}

}  // namespace
}  // namespace pennant
