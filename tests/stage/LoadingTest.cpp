#include <cstdio>

// Needs FILE from the header above.
#include <jpeglib.h>
#include <zip.h>

#include "base/Files.h"
#include "stage/FileSearch.h"
#include "stage/ImageLoader.h"
#include "stage/Sprite.h"
#include "stage/Zip.h"
#include "tests/support/PictureTest.h"

namespace pennant {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

Image noise() {
    Image image(32, 16);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : i * i % 251;
    return image;
}

std::string jpegOf(Image image) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = image.at(0, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

class LoadingTest : public PictureTest {
protected:
    std::filesystem::path zipOf(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const auto path = folder() / "archive.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(archive);
        return path;
    }

    FileSearch& files = *FileSearch::GetInstance();
};

TEST_F(LoadingTest, DamagedImagesAreErrorsAndNeverCrash) {
    EXPECT_EQ(Image::decode(noise().encodePng()).value().pixels, noise().pixels);
    for (const std::string& bytes : {noise().encodePng(), jpegOf(noise())}) {
        EXPECT_EQ(Image::decode(bytes).value().width, 32);
        // The last bytes only mark the end.
        for (size_t length = 0; length < bytes.size() - 20; ++length) {
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << length;
        }
        for (size_t place = 0; place < bytes.size(); ++place) {
            std::string damaged = bytes;
            damaged[place] ^= 0x5A;
            if (const auto image = Image::decode(damaged)) {
                EXPECT_EQ(Image::measure(damaged), (PixelSize{image->width, image->height}));
            }
        }
    }
}

TEST_F(LoadingTest, AMissingImageIsAFaultAndTheOldOneStays) {
    addImage("a.png", {10, 20});
    Sprite* sprite = show(make<Sprite>("a.png"));
    EXPECT_FALSE(sprite->trySetImage("b.png"));
    EXPECT_THAT(takeFaults(), SizeIs(0));
    EXPECT_FALSE(sprite->setImage("b.png"));
    EXPECT_THAT(takeFaults(), SizeIs(1));
    EXPECT_EQ(sprite->size(), (Size{10, 20}));

    ASSERT_TRUE(files.write("b.png", noise().encodePng().substr(0, 200)));
    EXPECT_TRUE(sprite->setImage("b.png"));
    renderer().record(director());
    ImageLoader::shared().waitUntilIdle();
    renderer().record(director());
    EXPECT_THAT(takeFaults(), SizeIs(1)) << "damage past the header shows when the image is first drawn";
}

TEST_F(LoadingTest, DownloadsHideThePackageAndNoNameLeadsOutside) {
    ASSERT_TRUE(writeFile(files.packageFolder() / "x/a.txt", "packaged") && writeFile(folder() / "secret", "secret"));
    EXPECT_EQ(files.read("x/a.txt"), "packaged");
    ASSERT_TRUE(files.write("x/a.txt", "downloaded"));
    EXPECT_EQ(files.read("x/a.txt"), "downloaded");
    EXPECT_EQ(status(files.writableFolder() / "x").permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(files.read((files.packageFolder() / "x/a.txt").string()), "packaged");
    for (const std::string& name : {std::string("../secret"), (folder() / "secret").string(), std::string("x"),
                                    (files.writableFolder() / "../secret").string(), std::string()}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.write(name, "spoilt")) << name;
    }
}

TEST_F(LoadingTest, ZipsUnpackOnlyInsideTheFolder) {
    const auto archive = zipOf({{"empty/", ""}, {"../out", "x"}, {(folder() / "out").string(), "x"}, {"a/b", "text"}});
    EXPECT_EQ(extractZip(archive, files.writableFolder()), UnzipResult::Done);
    EXPECT_EQ(files.read("a/b"), "text");
    EXPECT_TRUE(is_directory(files.writableFolder() / "empty"));
    EXPECT_FALSE(exists(folder() / "out"));
    EXPECT_EQ(extractZip(archive, files.writableFolder() / "a/b"), UnzipResult::Unwritable);
}

TEST_F(LoadingTest, RefusedZipsLeaveNothingOfThemselves) {
    const std::string content(1000, 'x');
    const std::string huge((64 << 20) + 1, '\0');
    // Too large an entry is refused before the entries ahead of it are written.
    EXPECT_EQ(extractZip(zipOf({{"a", content}, {"b", huge}}), files.writableFolder()), UnzipResult::Unreadable);
    EXPECT_FALSE(files.exists("a"));

    // A damaged entry takes back those written before it; a file it would have replaced is missing, not wrong.
    ASSERT_TRUE(files.write("a", "older"));
    std::string bytes = readFile(zipOf({{"a", content}, {"b", content}})).value();
    const std::size_t second = bytes.find("PK\3\4", 1);
    const auto lengthAt = [&](std::size_t at) {
        return std::size_t(std::uint8_t(bytes[at])) | std::uint8_t(bytes[at + 1]) << 8;
    };
    bytes[second + 30 + lengthAt(second + 26) + lengthAt(second + 28) + 1] ^= 0x5A;
    ASSERT_TRUE(writeFile(folder() / "archive.zip", bytes));
    std::vector<UnpackedFile> unpacked;
    EXPECT_EQ(extractZip(folder() / "archive.zip", files.writableFolder(), &unpacked), UnzipResult::Unreadable);
    EXPECT_FALSE(files.exists("a"));
    EXPECT_THAT(unpacked, IsEmpty());

    EXPECT_EQ(extractZip(zipOf({{"d/", ""}, {"d/a", content}}), files.writableFolder(), &unpacked), UnzipResult::Done);
    ASSERT_THAT(unpacked, SizeIs(1));
    EXPECT_EQ(unpacked[0].name, "d/a");
    EXPECT_EQ(unpacked[0].size, content.size());
}

TEST_F(LoadingTest, DamagedZipsNeverYieldWrongBytes) {
    const std::string content = std::string(500, 'x') + "and some more";
    const auto archive = zipOf({{"a", content}});
    const std::string bytes = readFile(archive).value();
    for (size_t place = 0; place < bytes.size(); ++place) {
        ASSERT_TRUE(writeFile(archive, bytes.substr(0, place)));
        EXPECT_EQ(extractZip(archive, files.writableFolder()), UnzipResult::Unreadable) << place;

        std::string damaged = bytes;
        damaged[place] ^= 0x5A;
        ASSERT_TRUE(writeFile(archive, damaged));
        extractZip(archive, files.writableFolder());
        EXPECT_EQ(files.read("a").value_or(content), content) << place;
    }
}

}  // namespace
}  // namespace pennant
