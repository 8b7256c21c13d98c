#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Singleton.h"
#include "stage/DrawList.h"

struct FT_LibraryRec_;

namespace pennant {

class Atlas;
class ImageLoader;

enum class Font : uint8_t { Regular, Bold, Heading, Icons };

/// The font that a name or a file's path means: "Noto Sans", "Noto Sans Bold", "Bebas Neue" or "Font Awesome",
/// however spaced. Any other name means the regular font, or the bold one if it says so.
Font fontNamed(std::string_view name);

/// One character's shape, in whichever face has it. Lengths are in font sizes.
struct Glyph {
    uint32_t index = 0;
    uint8_t face = 0;
    float advance = 0;
    /// Below 1 for a stand-in that would look too large beside the font's own letters.
    float scale = 1;
};

/// A glyph in the atlas; lengths are pixels, from the pen to the top left corner. A blank has no width.
struct GlyphImage {
    Region region;
    int left = 0, top = 0, width = 0, height = 0;
};

/// The game's type faces. Each font has the text face, the icons and the CJK face behind it.
/// A face is opened when first needed, from the package's "fonts" folder or else from where the system keeps it.
class Fonts : public MySingleton<Fonts> {
public:
    /// A glyph can be drawn at so many offsets within a pixel.
    static constexpr int kSubpixelSteps = 4;

    Fonts();
    ~Fonts();

    /// Picks the regional forms of Chinese characters: 0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese.
    void setLanguageIndex(int index);

    /// The distance between lines, in font sizes.
    static float lineHeight(Font font);
    const Glyph& glyph(Font font, char32_t character);
    /// The image, made now if it is not made yet; or, if it has been asked for ahead, taken from the loader now.
    const GlyphImage& image(const Glyph& glyph, float pixelSize, int subpixelStep, Atlas& atlas);
    /// How many images `image` has made so far, which is what text costs to draw the first time.
    int imagesMade() const { return imagesMade_; }

    /// For text yet to show: whether the image has been made; if not, it is asked of a loader of its own, which makes
    /// it beside the frame, from faces of its own, and the next `takeImagesMadeAhead` puts it in the atlas.
    bool askImage(const Glyph& glyph, float pixelSize, int subpixelStep);
    /// Puts what `askImage` asked for into the atlas, in the order asked, waiting for the loader if it is not done
    /// yet: at the start of a frame's drawing, so that every run has the same images in the same frames.
    void takeImagesMadeAhead(Atlas& atlas);
    /// How many images `askImage` has asked for so far.
    int imagesAsked() const { return imagesAsked_; }

private:
    struct Face;
    struct AskedImage;
    static constexpr size_t kFaceCount = 10;

    Face& face(uint8_t index);
    Glyph findGlyph(Font font, char32_t character);
    /// Puts a glyph drawn by a loader into the atlas.
    void place(AskedImage& asked, GlyphImage& image, Atlas& atlas);

    FT_LibraryRec_* library_ = nullptr;
    std::array<std::unique_ptr<Face>, kFaceCount> faces_;
    int languageIndex_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, GlyphImage> images_;
    int imagesMade_ = 0;
    std::unique_ptr<ImageLoader> loader_;
    std::vector<AskedImage> asked_;
    int imagesAsked_ = 0;
};

}  // namespace pennant
