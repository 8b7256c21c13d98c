/*
 * Runs resource downloads, the record of installed files and the photo loader against a fake host,
 * with a temporary folder as the place where files land. A test starts a download or asks for a
 * photo, then passes the host's reply to answer(), which also runs the frames and the decoding
 * that follow, so the checks after it see a settled state. Download failures come back through a
 * handler that keeps their cause, their count and the retry in the fixture, and a test goes on by
 * calling retry().
 */
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "screens/startup/InstalledFiles.h"
#include "screens/startup/ResourceUpdateController.h"
#include "stage/FileSearch.h"
#include "stage/Image.h"
#include "stage/ImageLoader.h"
#include "stage/Sprite.h"
#include "tests/support/FakeHost.h"
#include "tests/support/StageTest.h"
#include "widget/ResourceController.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
using Status = ResourceUpdateController::Status;
using Failure = ResourceUpdateController::Failure;
using ::testing::ElementsAre;

class DownloadTest : public StageTest {
protected:
    // The default initialisers of the members run before this body, so folder already has its path
    // here although it is declared further down.
    DownloadTest() { FileSearch::GetInstance()->setFolders(folder / "package", folder); }
    ~DownloadTest() override { fs::remove_all(folder); }

    /// A download of three-byte files.
    ResourceUpdateController* listing(int version, std::initializer_list<const char*> names) {
        // Every file is listed with a size of 3, so the bodies that tests send have to be three
        // bytes long to count as whole.
        JSONNode files = JSONNode::array();
        for (const char* name : names)
            files.push(JSONNode::object({{"filename", name}, {"filesize", 3}, {"ver", "v"}}));
        const Resources list(JSONNode::object({{"version", version}, {"urlStorage", "https://s"}, {"files", files}}));
        // Each failure overwrites the kept retry, so retry() repeats the latest one, while causes
        // and counts pile up in the order they came.
        const auto onFailure = [this](Failure cause, int count, Callback<> again) {
            causes.push_back(cause);
            failures.push_back(count);
            retry = std::move(again);
        };
        return show(make<ResourceUpdateController>(list, ResourceUpdateController::FailureHandler(this, onFailure)));
    }

    // Replies to the newest request, so with several files one call is needed for each, in the
    // order in which they are asked for.
    void answer(std::string body, int status = 200) {
        fake.answerLast(status, std::move(body));
        runFrames(3);
        // A photo is decoded on the loaders' threads, and taken up in the first frame after they have it.
        ResourceController::GetInstance()->processFinishedRequests();
        // The wait has to stand between the two calls: the first hands a fetched photo over to be
        // decoded, the second gives the result to the sprites. Without the second, a texture
        // checked right after answer() would still be missing.
        ResourceController::GetInstance()->waitForDecoding();
        ResourceController::GetInstance()->processFinishedRequests();
    }

    FakeHost fake;
    // The process id keeps test runs that go on at the same time from deleting each other's files.
    const fs::path folder = fs::temp_directory_path() / fmt::format("pennant-download-{}", getpid());
    std::vector<int> failures;
    std::vector<Failure> causes;
    Callback<> retry;
};

TEST_F(DownloadTest, KeepsOnlyWhatWasWhollyFetchedForThisVersion) {
    // This file has the listed length of three bytes but was not fetched by this download, so its
    // size alone must not make it count.
    ASSERT_TRUE(writeFile(folder / "b", "old"));
    listing(1, {"a", "b"})->startDownload();
    answer("new");

    // The first download stops here with a fetched and b still unanswered. The second one takes a
    // over and asks for b straight away.
    ResourceUpdateController* resumed = listing(1, {"a", "b"});
    EXPECT_TRUE(resumed->setExistFile());
    resumed->startDownload();
    EXPECT_EQ(fake.requests.back().url, "https://s/v/b");
    // The count is already 2 while the answer for b is still out: a was taken over and b is under
    // way.
    EXPECT_EQ(resumed->filesDone(), 2U);
    answer("new");
    EXPECT_EQ(resumed->getResourceStatus(), Status::Finished);
    EXPECT_EQ(readFile(folder / "b"), "new");

    // Another version takes over nothing that version 1 fetched. Then a is cut to one byte, and a
    // listing of version 1 finds nothing to go on from either.
    EXPECT_FALSE(listing(2, {"a", "b"})->setExistFile());
    ASSERT_TRUE(writeFile(folder / "a", "n"));
    EXPECT_FALSE(listing(1, {"a", "b"})->setExistFile());
}

TEST_F(DownloadTest, CountsFailuresInARowAndNeverFinishesWithADamagedArchive) {
    ResourceUpdateController* download = listing(1, {"a", "b.zip"});
    download->startDownload();
    // The body has the right length, but the status alone makes this a failure, the first in a
    // row.
    answer("abc", 503);
    retry();
    // Two bytes against the listed three are again not fetched, and the count rises to 2.
    answer("ab");
    retry();
    // The whole file a ends the row, so the next failure counts as 1 again. The body "bad" has the
    // listed three bytes but is no archive, hence the other cause.
    answer("abc");
    answer("bad");
    retry();
    answer("bad");

    EXPECT_THAT(failures, ElementsAre(1, 2, 1, 2));
    using enum Failure;
    EXPECT_THAT(causes, ElementsAre(NotFetched, NotFetched, Damaged, Damaged));
    EXPECT_NE(download->getResourceStatus(), Status::Finished);
    // The damaged archive must not stay on disk, where its matching size could pass for a finished
    // file.
    EXPECT_FALSE(fs::exists(folder / "b.zip"));
}

TEST_F(DownloadTest, InstalledFilesAreWholeUntilOneIsCutOrTheirListDamaged) {
    EXPECT_TRUE(InstalledFiles::areWhole()) << "nothing installed yet";
    ASSERT_TRUE(writeFile(folder / "a/b", "abc") && writeFile(folder / "c", "abcd"));
    InstalledFiles::add({{"a/b", 3}, {"c", 3}});
    // A second add joins the first: c gets the new size 4, which matches its four bytes, and the
    // entry for a/b stays.
    InstalledFiles::add({{"c", 4}});
    EXPECT_TRUE(InstalledFiles::areWhole());

    fs::resize_file(folder / "a/b", 1);
    EXPECT_FALSE(InstalledFiles::areWhole());
    fs::remove(folder / "a/b");
    EXPECT_FALSE(InstalledFiles::areWhole());
    // With a recorded size of 0 an empty file is whole, but it has to exist.
    InstalledFiles::add({{"a/b", 0}});
    ASSERT_TRUE(writeFile(folder / "a/b", ""));
    EXPECT_TRUE(InstalledFiles::areWhole());

    // The record is a .json file directly in the folder. Cut to half its length it can't be read,
    // and that must not pass for "nothing installed", which would count as whole.
    for (const fs::path& list : fs::directory_iterator(folder)) {
        if (list.extension() == ".json") fs::resize_file(list, fs::file_size(list) / 2);
    }
    EXPECT_FALSE(InstalledFiles::areWhole());
}

TEST_F(DownloadTest, APhotoReachesOnlyTheSpritesThatStillWaitForIt) {
    fake.strings["PHOTO_URL"] = "https://p";
    ResourceController* photos = ResourceController::GetInstance();
    Sprite* waiting = show(make<Sprite>());
    Sprite* released = show(make<Sprite>());
    // Three sprites ask for the same path and share one request. The first of them is neither
    // shown nor held by this test.
    for (Sprite* sprite : {make<Sprite>(), waiting, released}) photos->requestDownloadPerson(sprite, "people/1.png");
    photos->releaseResource(released);
    // A path that climbs out of the folder sends no request, so the count below stays at 1.
    photos->requestDownloadPerson(released, "../2.png");

    ASSERT_EQ(fake.requests.size(), 1U);
    EXPECT_EQ(fake.requests[0].url, "https://p/people/1.png");
    answer(Image(2, 2).encodePng());
    EXPECT_TRUE(waiting->texture());
    EXPECT_FALSE(released->texture());
}

TEST_F(DownloadTest, NoFrameWaitsForAPhotoAndEveryWaiterGetsIt) {
    fake.strings["PHOTO_URL"] = "https://p";
    ResourceController* photos = ResourceController::GetInstance();
    Sprite* first = show(make<Sprite>());
    Sprite* second = show(make<Sprite>());
    photos->requestDownloadPerson(first, "people/1.png");
    ImageLoader::shared().hold(true);
    // The reply is given directly, because answer() would wait for the decoding that is held back
    // here.
    fake.answerLast(200, Image(2, 2).encodePng());
    runFrames(3);
    for (int frame = 0; frame < 3; ++frame) photos->processFinishedRequests();
    EXPECT_FALSE(first->texture()) << "a frame waited for the photo to be decoded";
    EXPECT_TRUE(photos->isDecoding());

    // Asked for again while it is being decoded, it is not fetched twice, and reaches this sprite too.
    photos->requestDownloadPerson(second, "people/1.png");
    EXPECT_EQ(fake.requests.size(), 1U);
    ImageLoader::shared().hold(false);
    photos->waitForDecoding();
    photos->processFinishedRequests();
    EXPECT_FALSE(photos->isDecoding());
    EXPECT_TRUE(first->texture());
    EXPECT_TRUE(second->texture());
    EXPECT_TRUE(fs::exists(folder / "people/1.png"));
}

TEST_F(DownloadTest, ABadPhotoIsDroppedAndALateOneOnlySaved) {
    // The reference keeps the sprite alive after its scene is replaced, so that its texture can
    // still be looked at.
    const Ref<Sprite> sprite = make<Sprite>();
    ResourceController::GetInstance()->requestDownloadPerson(sprite, "1.png");
    answer("not an image");
    EXPECT_FALSE(fs::exists(folder / "1.png"));

    // The bad photo left no file behind, so the same path is fetched again. This time the scene is
    // replaced before the reply: the photo is saved, but the sprite gets no texture.
    ResourceController::GetInstance()->requestDownloadPerson(sprite, "1.png");
    director().replaceScene(make<Scene>());
    answer(Image(2, 2).encodePng());
    EXPECT_TRUE(fs::exists(folder / "1.png"));
    EXPECT_FALSE(sprite->texture());
}

}  // namespace
}  // namespace pennant
