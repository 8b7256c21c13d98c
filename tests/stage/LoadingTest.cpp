/*
 * Checks that images, files and zip archives load correctly and that damaged or hostile input is
 * refused without a crash or wrong data. The helpers encode small computed images as JPEG or PNG
 * in memory and write zips into the test's folder; the tests then cut those bytes short or flip
 * bits in them and hand them to the decoder, the loader or the unpacker. Unpacked and downloaded
 * files are read back through the shared FileSearch, whose writable folder is where the archives
 * are extracted. Expected pixels come from decoding the whole picture and halving it, so the
 * faster paths are held to the plain one.
 */
#include <png.h>

#include <algorithm>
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

// The colours look irregular but are the same on every call: byte 20 is 400 % 251 = 149. Every
// fourth byte is an opaque alpha, as JPEG could not carry any other.
Image noise() {
    Image image(32, 16);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = i % 4 == 3 ? 255 : i * i % 251;
    return image;
}

// Takes a copy of the image because libjpeg wants its rows through a pointer that is not const.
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
    // The defaults depend on the input colour space, so that has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = image.at(0, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Finishing flushes the last data and settles buffer and length, so neither may be read
    // earlier.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated the buffer but leaves it to the caller, so it outlives the destroyed
    // compressor and is freed here once copied.
    std::string bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

/// A PNG of the image, which holds no transparency, in one of the library's simple formats.
std::string pngOf(const Image& image, png_uint_32 format) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = format;
    std::vector<uint8_t> pixels;
    std::vector<uint16_t> wide;
    std::vector<uint8_t> colours;
    const auto channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
    for (std::size_t pixel = 0; pixel < image.pixels.size(); pixel += 4) {
        const uint8_t* rgba = &image.pixels[pixel];
        if (format & PNG_FORMAT_FLAG_COLORMAP) {
            // Eight colours, half of them see-through.
            const uint8_t index = (rgba[0] >> 6 | (rgba[1] >> 7) << 2) & 7;
            // The index takes red's top two bits and green's top bit: red 200 and green 130 give 3
            // | 4 = 7.
            pixels.push_back(index);
            continue;
        }
        if (format & PNG_FORMAT_FLAG_LINEAR) {
            // Multiplying by 257 spreads 8 bits over 16 exactly, so 255 becomes 65535. Four
            // samples are written whatever the format, so this branch suits only a linear format
            // with colour and alpha.
            for (int c = 0; c < 4; ++c) wide.push_back(static_cast<uint16_t>(rgba[c] * 257));
            continue;
        }
        if (channels >= 3) {
            pixels.insert(pixels.end(), rgba, rgba + 3);
        } else {
            // Grey is simply the green sample.
            pixels.push_back(rgba[1]);
        }
        // Alpha is filled from the red sample rather than from the image's own fourth byte, so it
        // varies from pixel to pixel even if the image is opaque.
        if (format & PNG_FORMAT_FLAG_ALPHA) pixels.push_back(rgba[0]);
    }
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        // The entry count must be set before the size bound is worked out below, since the palette
        // is part of it.
        png.colormap_entries = 8;
        for (uint8_t entry = 0; entry < 8; ++entry) {
            colours.insert(colours.end(), {uint8_t(entry * 30), uint8_t(255 - entry * 20), uint8_t(entry * 7),
                                           uint8_t(entry % 2 ? 255 : entry * 40)});
        }
    }
    // Only one of the two lists has been filled: 16-bit samples for linear formats, bytes for the
    // others.
    const void* buffer = wide.empty() ? static_cast<const void*>(pixels.data()) : wide.data();
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    const void* colourMap = colours.empty() ? nullptr : colours.data();
    // The length goes in as the room available and comes back as the bytes used. A row stride of 0
    // means tightly packed rows. Failure gives an empty string, which the caller has to check for.
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, buffer, 0, colourMap)) return {};
    bytes.resize(length);
    return bytes;
}

class LoadingTest : public PictureTest {
protected:
    // Each call overwrites the same archive.zip, so a path returned earlier then leads to the
    // newest archive.
    std::filesystem::path zipOf(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const auto path = folder() / "archive.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The source only points at the bytes, which libzip reads in zip_close(), so the
            // entries must stay alive until then.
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
            // Flipping bits with a value other than zero guarantees that the byte really changes.
            damaged[place] ^= 0x5A;
            // Some damage still leaves a picture that decodes. Its size must then agree with what
            // measure() reads from the same bytes.
            if (const auto image = Image::decode(damaged)) {
                EXPECT_EQ(Image::measure(damaged), (PixelSize{image->width, image->height}));
            }
            Image half(16, 8);
            // The result is ignored: damaged bytes may succeed or fail here, as long as decoding
            // straight to half of 32x16 survives them.
            Image::decode(damaged, half, 1);
        }
    }
}

TEST_F(LoadingTest, HalvingAveragesEachSquareOfFourRoundingHalfUp) {
    // Wide enough for the vectorised loop's body and its tail; an odd last row and column pair with themselves.
    for (const auto& [width, height] : {std::pair{67, 5}, std::pair{2, 2}, std::pair{1, 3}}) {
        Image image(width, height);
        // Since 89 is odd, any 256 bytes in a row hold each value once, so sums of every remainder
        // turn up.
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 89 % 256);
        const Image half = image.halved();
        ASSERT_EQ(half.width, (width + 1) / 2);
        ASSERT_EQ(half.height, (height + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                // In a row of 67, the last half pixel is 33: left is 66, and right is held to 66
                // as well instead of reading past the row.
                const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
                const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
                for (int c = 0; c < 4; ++c) {
                    const int sum = image.at(left, top)[c] + image.at(right, top)[c] + image.at(left, bottom)[c] +
                                    image.at(right, bottom)[c];
                    // Adding 2 before dividing rounds halves up: a sum of 6 is 1.5 and gives 2,
                    // while a sum of 5 gives 1.
                    ASSERT_EQ(half.at(x, y)[c], (sum + 2) / 4) << width << "x" << height << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(LoadingTest, PicturesDecodeStraightToTheirSizeAsHalvingTheWholeWould) {
    Image odd(37, 23);
    for (size_t i = 0; i < odd.pixels.size(); ++i) odd.pixels[i] = static_cast<uint8_t>(i * 7 % 253);
    const std::vector<std::pair<const char*, std::string>> files = {
        {"rgba", pngOf(odd, PNG_FORMAT_RGBA)},
        {"rgb", pngOf(odd, PNG_FORMAT_RGB)},
        {"grey and alpha", pngOf(odd, PNG_FORMAT_GA)},
        {"grey", pngOf(odd, PNG_FORMAT_GRAY)},
        {"palette", pngOf(odd, PNG_FORMAT_RGBA_COLORMAP)},
        {"16 bits", pngOf(odd, PNG_FORMAT_LINEAR_RGB_ALPHA)},
        {"jpeg", jpegOf(odd)},
    };
    for (const auto& [kind, bytes] : files) {
        ASSERT_FALSE(bytes.empty()) << kind;
        Image expected = Image::decode(bytes).value();
        // The expected image is halved once more each round. Six rounds take 37x23 through 19x12,
        // 10x6, 5x3, 3x2 and 2x1 to 1x1, so odd sides and sides of one pixel are both covered.
        for (size_t halvings = 1; halvings <= 6; ++halvings) {
            expected = expected.halved();
            Image straight(expected.width, expected.height);
            EXPECT_TRUE(Image::decode(bytes, straight, halvings)) << kind << " " << halvings;
            EXPECT_EQ(straight.pixels, expected.pixels) << kind << " " << halvings;
            LoadedImage loaded = ImageLoader::shared().load(bytes, {odd.width, odd.height}, halvings).take();
            EXPECT_EQ(loaded.image.value().pixels, expected.pixels) << kind << " " << halvings;
            EXPECT_TRUE(loaded.whole.pixels.empty()) << "the whole is never made";
        }
        // Whoever keeps the whole gets it beside the size asked for, a copy of its own where that is the whole, so
        // that placing the image takes nothing from what is kept.
        const auto file = folder() / "odd.img";
        ASSERT_TRUE(writeFile(file, bytes));
        const Image whole = Image::decode(bytes).value();
        for (const size_t halvings : {size_t{0}, size_t{2}}) {
            LoadedImage kept = ImageLoader::shared().loadFile(file, {odd.width, odd.height}, halvings, true).take();
            EXPECT_EQ(kept.whole.pixels, whole.pixels) << kind << " " << halvings;
            EXPECT_EQ(kept.image.value().pixels, halvings == 0 ? whole.pixels : whole.halved().halved().pixels)
                << kind << " " << halvings;
            EXPECT_NE(kept.image->pixels.data(), kept.whole.pixels.data());
        }
        // Two halvings of 37x23 give 10x6, so a target one pixel too narrow has to be refused.
        Image wrongSize(9, 6);
        EXPECT_FALSE(Image::decode(bytes, wrongSize, 2)) << kind;
        // This size is right for one halving, so only the missing bytes can be the reason for a
        // refusal below.
        Image half(19, 12);
        for (size_t length = 0; length < bytes.size() - 20; length += 7) {
            EXPECT_FALSE(Image::decode(bytes.substr(0, length), half, 1)) << kind << " " << length;
        }
    }
}

TEST_F(LoadingTest, AMissingImageIsAFaultAndTheOldOneStays) {
    addImage("a.png", {10, 20});
    Sprite* sprite = show(make<Sprite>("a.png"));
    // Trying is silent, whereas setImage() reports one fault for the same missing file.
    EXPECT_FALSE(sprite->trySetImage("b.png"));
    EXPECT_THAT(takeFaults(), SizeIs(0));
    EXPECT_FALSE(sprite->setImage("b.png"));
    EXPECT_THAT(takeFaults(), SizeIs(1));
    EXPECT_EQ(sprite->size(), (Size{10, 20}));

    // The first 200 bytes keep the PNG header, so the size can be read and setting the image
    // succeeds although its pixels are incomplete.
    ASSERT_TRUE(files.write("b.png", noise().encodePng().substr(0, 200)));
    EXPECT_TRUE(sprite->setImage("b.png"));
    // The first recording asks for the image, the wait lets the loaders finish, and the second
    // recording meets the failed result.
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
    // A full path into the package reaches the packaged file even while a download hides it under
    // its short name.
    EXPECT_EQ(files.read((files.packageFolder() / "x/a.txt").string()), "packaged");
    // These are a climb out of the folder, a full path outside it, a folder instead of a file, a
    // climb hidden behind the writable folder's own path, and no name at all.
    for (const std::string& name : {std::string("../secret"), (folder() / "secret").string(), std::string("x"),
                                    (files.writableFolder() / "../secret").string(), std::string()}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.write(name, "spoilt")) << name;
    }
}

TEST_F(LoadingTest, ZipsUnpackOnlyInsideTheFolder) {
    const auto archive = zipOf({{"empty/", ""}, {"../out", "x"}, {(folder() / "out").string(), "x"}, {"a/b", "text"}});
    // Entries that would land outside are passed over without failing the archive, so the others
    // still unpack.
    EXPECT_EQ(extractZip(archive, files.writableFolder()), UnzipResult::Done);
    EXPECT_EQ(files.read("a/b"), "text");
    EXPECT_TRUE(is_directory(files.writableFolder() / "empty"));
    EXPECT_FALSE(exists(folder() / "out"));
    // The target is now the file written above, and no folder can be made in its place.
    EXPECT_EQ(extractZip(archive, files.writableFolder() / "a/b"), UnzipResult::Unwritable);
}

TEST_F(LoadingTest, RefusedZipsLeaveNothingOfThemselves) {
    const std::string content(1000, 'x');
    // This is one byte over 64 MiB. A run of equal bytes compresses to very little, so it is the
    // unpacked size that is refused, not that of the archive.
    const std::string huge((64 << 20) + 1, '\0');
    // Too large an entry is refused before the entries ahead of it are written.
    EXPECT_EQ(extractZip(zipOf({{"a", content}, {"b", huge}}), files.writableFolder()), UnzipResult::Unreadable);
    EXPECT_FALSE(files.exists("a"));

    // A damaged entry takes back those written before it; a file it would have replaced is missing, not wrong.
    ASSERT_TRUE(files.write("a", "older"));
    std::string bytes = readFile(zipOf({{"a", content}, {"b", content}})).value();
    // Searching from 1 skips the first entry's header at 0 and finds the second's.
    const std::size_t second = bytes.find("PK\3\4", 1);
    const auto lengthAt = [&](std::size_t at) {
        return std::size_t(std::uint8_t(bytes[at])) | std::uint8_t(bytes[at + 1]) << 8;
    };
    // A local header has 30 fixed bytes, with the name's length at 26 and the extra field's at 28,
    // then the name, the extra field and the data. With a name of one letter and no extra field,
    // this changes the byte at second + 32, the second of the packed data.
    bytes[second + 30 + lengthAt(second + 26) + lengthAt(second + 28) + 1] ^= 0x5A;
    ASSERT_TRUE(writeFile(folder() / "archive.zip", bytes));
    std::vector<UnpackedFile> unpacked;
    EXPECT_EQ(extractZip(folder() / "archive.zip", files.writableFolder(), &unpacked), UnzipResult::Unreadable);
    EXPECT_FALSE(files.exists("a"));
    EXPECT_THAT(unpacked, IsEmpty());

    EXPECT_EQ(extractZip(zipOf({{"d/", ""}, {"d/a", content}}), files.writableFolder(), &unpacked), UnzipResult::Done);
    // The folder entry is not listed, only the file.
    ASSERT_THAT(unpacked, SizeIs(1));
    EXPECT_EQ(unpacked[0].name, "d/a");
    EXPECT_EQ(unpacked[0].size, content.size());
}

TEST_F(LoadingTest, DamagedZipsNeverYieldWrongBytes) {
    const std::string content = std::string(500, 'x') + "and some more";
    const auto archive = zipOf({{"a", content}});
    const std::string bytes = readFile(archive).value();
    for (size_t place = 0; place < bytes.size(); ++place) {
        // Every shorter length is tried, from nothing up to all but the last byte. The record that
        // closes a zip is then incomplete or gone.
        ASSERT_TRUE(writeFile(archive, bytes.substr(0, place)));
        EXPECT_EQ(extractZip(archive, files.writableFolder()), UnzipResult::Unreadable) << place;

        std::string damaged = bytes;
        damaged[place] ^= 0x5A;
        ASSERT_TRUE(writeFile(archive, damaged));
        extractZip(archive, files.writableFolder());
        // Damage may leave the archive readable or not, so a missing file passes, but one that is
        // there must hold the exact content.
        EXPECT_EQ(files.read("a").value_or(content), content) << place;
    }
}

}  // namespace
}  // namespace pennant
