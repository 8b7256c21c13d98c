#include "stage/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "base/ContentFault.h"
#include "base/Text.h"
#include "stage/Atlas.h"
#include "stage/FileSearch.h"
#include "stage/ImageLoader.h"
#include "stage/Node.h"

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
/// A frame asks for a few glyph images ahead, which one thread draws well within a frame.
constexpr unsigned kGlyphLoaders = 1;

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

/// A glyph drawn by its face: white with its coverage in a clear frame, and where its top left corner lies from the
/// pen, in pixels.
struct DrawnGlyph {
    Image pixels;
    int left = 0;
    int top = 0;
};

/// The glyph at that size, moved by so many steps within a pixel; nothing if it has no pixels or cannot be drawn.
/// `faceSize` is the size that the face was last set to.
std::optional<DrawnGlyph> drawGlyph(FT_Face face, FT_F26Dot6& faceSize, const Glyph& glyph, FT_F26Dot6 size,
                                    int subpixelStep) {
    if (std::exchange(faceSize, size) != size) FT_Set_Char_Size(face, 0, size, 72, 72);
    // Light hinting sharpens the horizontal strokes of small type and leaves its widths alone.
    const FT_Int32 hinting = glyph.face == kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, 64 * subpixelStep / Fonts::kSubpixelSteps, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return std::nullopt;
    return DrawnGlyph{toImage(slot->bitmap), slot->bitmap_left - 1, slot->bitmap_top + 1};
}

/// The faces that a thread which makes glyph images ahead opens for itself, from the files that the game's are
/// opened from: a face serves one thread at a time.
class AheadFaces {
public:
    struct Face {
        FT_Face handle = nullptr;
        FT_F26Dot6 size = 0;
    };

    AheadFaces() = default;
    AheadFaces(const AheadFaces&) = delete;
    AheadFaces& operator=(const AheadFaces&) = delete;
    ~AheadFaces() {
        for (auto& [file, face] : faces_) FT_Done_Face(face.handle);
        if (library_) FT_Done_FreeType(library_);
    }

    /// Null if the file could not be opened.
    Face* open(const std::string& file, int indexInFile) {
        if (!library_ && FT_Init_FreeType(&library_) != 0) return nullptr;
        const auto [entry, isNew] = faces_.try_emplace({file, indexInFile});
        if (isNew && FT_New_Face(library_, file.c_str(), indexInFile, &entry->second.handle) != 0)
            entry->second.handle = nullptr;
        return entry->second.handle ? &entry->second : nullptr;
    }

private:
    FT_Library library_ = nullptr;
    std::map<std::pair<std::string, int>, Face> faces_;
};

thread_local AheadFaces aheadFaces;

/// Whether the image is made: placed, or a blank, which has nothing to place.
bool isMade(const GlyphImage& image) {
    return image.width == 0 || image.region.isPlaced();
}

/// The glyph's pixels placed in the atlas, with what `describePixels` said of them if that is known; a blank if the
/// atlas does not take images that large.
GlyphImage placed(Atlas& atlas, Image pixels, int left, int top, const Region* described = nullptr) {
    const int width = pixels.width;
    const int height = pixels.height;
    if (!Atlas::accepts({width, height})) return {};
    return {atlas.add(std::move(pixels), described), left, top, width, height};
}

}  // namespace

Font fontNamed(std::string_view name) {
    const std::string file = toLower(name.substr(name.rfind('/') + 1));
    if (contains(file, "bebas")) return Font::Heading;
    if (contains(file, "awesome")) return Font::Icons;
    return contains(file, "bold") ? Font::Bold : Font::Regular;
}

struct Fonts::Face {
    ~Face() { FT_Done_Face(handle); }

    /// Null if the file could not be opened.
    FT_Face handle = nullptr;
    FT_F26Dot6 size = 0;
    /// The file that it was opened from.
    std::string file;
};

struct Fonts::AskedImage {
    uint64_t key = 0;
    ImageLoader::Pending pending;
    /// Where the drawn glyph lies from the pen, once the loader has drawn it.
    std::shared_ptr<std::pair<int, int>> corner;
};

Fonts::Fonts() {
    FT_Init_FreeType(&library_);
}

Fonts::~Fonts() {
    // The loader finishes the glyph that it is drawing, from faces of its own, and drops the rest.
    asked_.clear();
    loader_.reset();
    faces_ = {};
    FT_Done_FreeType(library_);
}

void Fonts::setLanguageIndex(int index) {
    if (index < 0 || index >= std::ssize(kCjkFaceOfLanguage)) index = 0;
    if (std::exchange(languageIndex_, index) == index) return;
    glyphs_.clear();
    Node::drawingChangedEverywhere();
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
        const FT_Face handle = face(id).handle;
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
    const uint64_t key = imageKey(glyph, size, subpixelStep);
    const auto [entry, isNew] = images_.try_emplace(key);
    GlyphImage& image = entry->second;
    if (!isNew && isMade(image)) return image;

    // One asked for ahead is taken from the loader: at once if it is drawn, drawn here if the loader has not started.
    const auto asked = std::ranges::find(asked_, key, &AskedImage::key);
    if (asked != asked_.end()) {
        place(*asked, image, atlas);
        asked_.erase(asked);
        return image;
    }
    Face& source = face(glyph.face);
    if (!source.handle) return image;
    ++imagesMade_;
    std::optional<DrawnGlyph> drawn = drawGlyph(source.handle, source.size, glyph, size, subpixelStep);
    if (drawn) image = placed(atlas, std::move(drawn->pixels), drawn->left, drawn->top);
    return image;
}

bool Fonts::askImage(const Glyph& glyph, float pixelSize, int subpixelStep) {
    const FT_F26Dot6 size = charSize(glyph, pixelSize);
    const uint64_t key = imageKey(glyph, size, subpixelStep);
    const auto made = images_.find(key);
    if (made != images_.end() && isMade(made->second)) return true;
    if (std::ranges::find(asked_, key, &AskedImage::key) != asked_.end()) return false;
    const Face& source = face(glyph.face);
    // As `image` leaves it: a glyph of a face that is missing draws nothing.
    if (!source.handle) {
        images_.try_emplace(key);
        return true;
    }
    // A loader of its own, so that the glyphs never wait behind a screen's pictures.
    if (!loader_) loader_ = std::make_unique<ImageLoader>(kGlyphLoaders);
    ++imagesAsked_;
    auto corner = std::make_shared<std::pair<int, int>>();
    auto making = [file = source.file, indexInFile = kFaceFiles[glyph.face].indexInFile, glyph, size, subpixelStep,
                   corner] {
        LoadedImage loaded;
        AheadFaces::Face* face = aheadFaces.open(file, indexInFile);
        std::optional<DrawnGlyph> drawn =
            face ? drawGlyph(face->handle, face->size, glyph, size, subpixelStep) : std::nullopt;
        if (!drawn) return loaded;
        *corner = {drawn->left, drawn->top};
        describePixels(loaded.described, drawn->pixels);
        loaded.image = std::move(drawn->pixels);
        return loaded;
    };
    asked_.push_back({key, loader_->make(std::move(making)), std::move(corner)});
    return false;
}

void Fonts::takeImagesMadeAhead(Atlas& atlas) {
    for (AskedImage& asked : asked_) {
        // Waited for rather than drawn here: the loader has had a whole frame for it.
        asked.pending.wait();
        if (images_.size() > kMaxRememberedImages) images_.clear();
        GlyphImage& image = images_[asked.key];
        // Unless a frame that needed it sooner made it.
        if (image.width == 0 || !image.region.isPlaced()) place(asked, image, atlas);
    }
    asked_.clear();
}

void Fonts::place(AskedImage& asked, GlyphImage& image, Atlas& atlas) {
    LoadedImage loaded = asked.pending.take();
    image = loaded.image
                ? placed(atlas, std::move(*loaded.image), asked.corner->first, asked.corner->second, &loaded.described)
                : GlyphImage{};
}

Fonts::Face& Fonts::face(uint8_t index) {
    static_assert(std::size(kFaceFiles) == kFaceCount);
    if (faces_[index]) return *faces_[index];
    Face& face = *(faces_[index] = std::make_unique<Face>());

    // Never from the writable folder: a downloaded file has no business in the font parser.
    const FaceFile& file = kFaceFiles[index];
    for (const auto& folder : {FileSearch::GetInstance()->packageFolder() / "fonts",
                               std::filesystem::path("/usr/share/fonts") / file.systemFolder}) {
        face.file = (folder / file.name).string();
        if (FT_New_Face(library_, face.file.c_str(), file.indexInFile, &face.handle) == 0) return face;
    }
    face.handle = nullptr;
    face.file.clear();
    missingAsset("The font {} is missing", file.name);
    return face;
}

}  // namespace pennant
