#include "stage/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "base/ContentFault.h"
#include "base/Text.h"
#include "stage/Atlas.h"
#include "stage/FileSearch.h"
#include "stage/Image.h"

namespace pennant {
namespace {

/// The first four are in the order of `Font`; the CJK faces come in pairs, regular and bold.
enum FaceId : uint8_t { kRegular, kBold, kHeading, kIcons, kJapanese, kKorean = kJapanese + 2, kChinese = kKorean + 2 };

struct FaceFile {
    const char* name;
    const char* systemFolder;
    int indexInFile = 0;
};

constexpr FaceFile kFaceFiles[] = {
    {"NotoSans-Regular.ttf", "truetype/noto"},       {"NotoSans-Bold.ttf", "truetype/noto"},
    {"BebasNeue-Bold.otf", "opentype/bebas-neue"},   {"FontAwesome.otf", "opentype/font-awesome"},
    {"NotoSansCJK-Regular.ttc", "opentype/noto", 0}, {"NotoSansCJK-Bold.ttc", "opentype/noto", 0},
    {"NotoSansCJK-Regular.ttc", "opentype/noto", 1}, {"NotoSansCJK-Bold.ttc", "opentype/noto", 1},
    {"NotoSansCJK-Regular.ttc", "opentype/noto", 3}, {"NotoSansCJK-Bold.ttc", "opentype/noto", 3},
};

constexpr FaceId kCjkFaceOfLanguage[] = {kJapanese, kKorean, kJapanese, kChinese};
/// The heading face is narrow and has only capitals: other letters of its size would dwarf it.
constexpr float kHeadingStandInScale = 0.8f;
constexpr size_t kMaxRememberedImages = 20'000;
constexpr size_t kFaceCount = std::size(kFaceFiles);
constexpr int kHelperThreads = 2;

FT_F26Dot6 charSize(const Glyph& glyph, float pixelSize) {
    return std::max(std::lround(pixelSize * glyph.scale * 4), 4L) * 16;
}

uint64_t imageKey(const Glyph& glyph, FT_F26Dot6 size, int subpixelStep) {
    return uint64_t{glyph.index} << 32 | size << 8 | glyph.face << 4 | subpixelStep;
}

bool isIcon(char32_t character) {
    return character >= 0xE000 && character <= 0xF8FF;
}

/// White with the bitmap's coverage, in a clear frame of one pixel.
Image toImage(const FT_Bitmap& bitmap) {
    // Light type on a dark ground looks thin when coverage is blended as it is.
    static const auto kWeights = [] {
        std::array<uint8_t, 256> weights;
        for (int i = 0; i < 256; ++i) weights[i] = std::lround(255 * std::pow(i / 255.0, 0.85));
        return weights;
    }();
    Image image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
    for (int y = 0; y < image.height - 2; ++y) {
        const unsigned char* coverage = bitmap.buffer + y * bitmap.pitch;
        uint8_t* pixel = image.at(1, y + 1);
        for (unsigned x = 0; x < bitmap.width; ++x) std::memset(pixel + x * 4, kWeights[coverage[x]], 4);
    }
    return image;
}

}  // namespace

Font fontNamed(std::string_view name) {
    const std::string file = toLower(name.substr(name.rfind('/') + 1));
    if (contains(file, "bebas")) return Font::Heading;
    if (contains(file, "awesome")) return Font::Icons;
    return contains(file, "bold") ? Font::Bold : Font::Regular;
}

struct Fonts::Drawn {
    /// Empty for a blank.
    Image pixels;
    int left = 0, top = 0;
};

/// A FreeType library and its faces, which one thread at a time may use.
class Fonts::Faces {
public:
    /// One that reports reports a face that is missing, once.
    explicit Faces(bool reports) : reports_(reports) { FT_Init_FreeType(&library_); }
    ~Faces() {
        for (Face& face : faces_) FT_Done_Face(face.handle);
        FT_Done_FreeType(library_);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    /// Null if the file could not be opened.
    FT_Face handle(uint8_t index, const std::filesystem::path& packageFolder) {
        return face(index, packageFolder).handle;
    }

    /// The glyph's coverage at that size, white in a clear frame of one pixel; nothing if its face is missing.
    std::optional<Drawn> draw(const Glyph& glyph, FT_F26Dot6 size, int subpixelStep,
                              const std::filesystem::path& packageFolder) {
        Face& source = face(glyph.face, packageFolder);
        if (!source.handle) return std::nullopt;
        if (std::exchange(source.size, size) != size) FT_Set_Char_Size(source.handle, 0, size, 72, 72);
        // Light hinting sharpens the horizontal strokes of small type and leaves its widths alone.
        const FT_Int32 hinting = glyph.face == kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        if (FT_Load_Glyph(source.handle, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0) return Drawn{};
        const FT_GlyphSlot slot = source.handle->glyph;
        FT_Outline_Translate(&slot->outline, 64 * subpixelStep / kSubpixelSteps, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return Drawn{};
        return Drawn{toImage(slot->bitmap), slot->bitmap_left - 1, slot->bitmap_top + 1};
    }

private:
    struct Face {
        FT_Face handle = nullptr;
        FT_F26Dot6 size = 0;
        bool isOpened = false;
    };

    Face& face(uint8_t index, const std::filesystem::path& packageFolder) {
        Face& face = faces_.at(index);
        if (std::exchange(face.isOpened, true)) return face;
        // Never from the writable folder: a downloaded file has no business in the font parser.
        const FaceFile& file = kFaceFiles[index];
        for (const auto& folder :
             {packageFolder / "fonts", std::filesystem::path("/usr/share/fonts") / file.systemFolder}) {
            if (FT_New_Face(library_, (folder / file.name).c_str(), file.indexInFile, &face.handle) == 0) return face;
        }
        face.handle = nullptr;
        if (reports_) missingAsset("The font {} is missing", file.name);
        return face;
    }

    FT_Library library_ = nullptr;
    std::array<Face, kFaceCount> faces_;
    bool reports_;
};

/// Threads that draw glyphs beside the rendering thread, each with faces of its own.
class Fonts::Helpers {
public:
    struct Job {
        Glyph glyph;
        FT_F26Dot6 size = 0;
        int subpixelStep = 0;
    };

    Helpers() {
        for (int helper = 0; helper < kHelperThreads; ++helper) threads_.emplace_back([this] { work(); });
    }
    ~Helpers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    /// Draws the jobs, one for one, taking them in turn with `own` on this thread. It never waits for a helper:
    /// what one still has in hand when no job is left, this thread draws again.
    std::vector<std::optional<Drawn>> drawAll(std::vector<Job> jobs, Faces& own,
                                              const std::filesystem::path& packageFolder) {
        const auto batch = std::make_shared<Batch>(std::move(jobs), packageFolder);
        {
            const std::scoped_lock lock(mutex_);
            batch_ = batch;
        }
        woken_.notify_all();
        drawSome(*batch, own);
        std::vector<std::optional<Drawn>> drawn(batch->jobs.size());
        for (size_t job = 0; job < drawn.size(); ++job) {
            if (batch->isDone[job].load(std::memory_order_acquire)) {
                drawn[job] = std::move(batch->drawn[job]);
            } else {
                drawn[job] = batch->draw(job, own);
            }
        }
        return drawn;
    }

private:
    /// What a helper works on is its own to the end, even if the rendering thread has gone on.
    struct Batch {
        Batch(std::vector<Job> wanted, std::filesystem::path folder)
            : jobs(std::move(wanted)),
              drawn(jobs.size()),
              isDone(std::make_unique<std::atomic<bool>[]>(jobs.size())),
              packageFolder(std::move(folder)) {}

        std::optional<Drawn> draw(size_t job, Faces& faces) const {
            return faces.draw(jobs[job].glyph, jobs[job].size, jobs[job].subpixelStep, packageFolder);
        }

        const std::vector<Job> jobs;
        std::vector<std::optional<Drawn>> drawn;
        std::unique_ptr<std::atomic<bool>[]> isDone;
        std::atomic<size_t> next = 0;
        const std::filesystem::path packageFolder;
    };

    static void drawSome(Batch& batch, Faces& faces) {
        for (size_t job = batch.next++; job < batch.jobs.size(); job = batch.next++) {
            batch.drawn[job] = batch.draw(job, faces);
            batch.isDone[job].store(true, std::memory_order_release);
        }
    }

    void work() {
        Faces faces(false);
        std::shared_ptr<Batch> seen;
        std::unique_lock lock(mutex_);
        while (true) {
            woken_.wait(lock, [&] { return stopping_ || batch_ != seen; });
            if (stopping_) return;
            seen = batch_;
            lock.unlock();
            drawSome(*seen, faces);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    std::shared_ptr<Batch> batch_;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>(true)) {}

Fonts::~Fonts() = default;

void Fonts::setLanguageIndex(int index) {
    if (index < 0 || index >= std::ssize(kCjkFaceOfLanguage)) index = 0;
    if (std::exchange(languageIndex_, index) != index) glyphs_.clear();
}

float Fonts::lineHeight(Font font) {
    return font == Font::Icons ? 1.f : font == Font::Heading ? 1.1f : 1.35f;
}

const Glyph& Fonts::glyph(Font font, char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character << 2 | static_cast<uint32_t>(font));
    if (isNew) entry->second = findGlyph(font, character);
    return entry->second;
}

Glyph Fonts::findGlyph(Font font, char32_t character) {
    const bool bold = font == Font::Bold || font == Font::Heading;
    const uint8_t own = isIcon(character) ? uint8_t{kIcons} : static_cast<uint8_t>(font);
    const uint8_t text = kRegular + bold;
    const uint8_t cjk = kCjkFaceOfLanguage[languageIndex_] + bold;
    for (const uint8_t id : {own, text, cjk}) {
        const FT_Face handle = faces_->handle(id, FileSearch::GetInstance()->packageFolder());
        const FT_UInt index = handle ? FT_Get_Char_Index(handle, character) : 0;
        if (index == 0) continue;
        FT_Fixed advance = 0;
        FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance);
        const float scale = font == Font::Heading && id != kHeading ? kHeadingStandInScale : 1;
        return {index, id, scale * advance / handle->units_per_EM, scale};
    }
    constexpr char32_t kUnknown = 0xFFFD;
    return character == kUnknown ? Glyph{} : findGlyph(font, kUnknown);
}

const GlyphImage& Fonts::image(const Glyph& glyph, float pixelSize, int subpixelStep, Atlas& atlas) {
    if (images_.size() > kMaxRememberedImages) images_.clear();
    const FT_F26Dot6 size = charSize(glyph, pixelSize);
    const auto [entry, isNew] = images_.try_emplace(imageKey(glyph, size, subpixelStep));
    GlyphImage& image = entry->second;
    if (!isNew && (image.width == 0 || image.region.isPlaced())) return image;

    const std::optional<Drawn> drawn =
        faces_->draw(glyph, size, subpixelStep, FileSearch::GetInstance()->packageFolder());
    if (drawn) keep(image, *drawn, atlas);
    return image;
}

void Fonts::makeImages(std::span<const GlyphAtSize> glyphs, Atlas& atlas) {
    if (glyphs.size() < kSharedFrom) return;
    if (images_.size() > kMaxRememberedImages) images_.clear();
    std::vector<Helpers::Job> jobs;
    std::vector<uint64_t> keys;
    for (const auto& [glyph, pixelSize, subpixelStep] : glyphs) {
        const FT_F26Dot6 size = charSize(glyph, pixelSize);
        const uint64_t key = imageKey(glyph, size, subpixelStep);
        const auto known = images_.find(key);
        const bool isMade = known != images_.end() && (known->second.width == 0 || known->second.region.isPlaced());
        if (isMade || std::ranges::find(keys, key) != keys.end()) continue;
        keys.push_back(key);
        jobs.push_back({glyph, size, subpixelStep});
    }
    // A few are quicker made here, by `image`, than handed over.
    if (jobs.size() < kSharedFrom) return;

    if (!helpers_) helpers_ = std::make_unique<Helpers>();
    const std::vector<std::optional<Drawn>> drawn =
        helpers_->drawAll(std::move(jobs), *faces_, FileSearch::GetInstance()->packageFolder());
    for (size_t job = 0; job < drawn.size(); ++job) {
        // What a missing face left undone, `image` does, and reports.
        if (drawn[job]) keep(images_[keys[job]], *drawn[job], atlas);
    }
}

void Fonts::keep(GlyphImage& image, const Drawn& drawn, Atlas& atlas) {
    ++imagesMade_;
    const Image& pixels = drawn.pixels;
    if (pixels.pixels.empty() || !Atlas::accepts({pixels.width, pixels.height})) return;
    image = {atlas.add(pixels), drawn.left, drawn.top, pixels.width, pixels.height};
}

}  // namespace pennant
