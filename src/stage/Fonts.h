#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/Singleton.h"
#include "stage/DrawList.h"

namespace pennant {

class Atlas;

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

/// A glyph at a size and an offset within a pixel, as `Fonts::image` takes it.
struct GlyphAtSize {
    Glyph glyph;
    float pixelSize = 0;
    int subpixelStep = 0;
};

/// The game's type faces. Each font has the text face, the icons and the CJK face behind it.
/// A face is opened when first needed, from the package's "fonts" folder or else from where the system keeps it.
class Fonts : public MySingleton<Fonts> {
public:
    /// A glyph can be drawn at so many offsets within a pixel.
    static constexpr int kSubpixelSteps = 4;
    /// A text that needs so many new images has them made on the helpers as well: a popup's first frame needs
    /// dozens.
    static constexpr size_t kSharedFrom = 8;

    Fonts();
    ~Fonts();

    /// Picks the regional forms of Chinese characters: 0 English, 1 Korean, 2 Japanese, 3 Traditional Chinese.
    void setLanguageIndex(int index);

    /// The distance between lines, in font sizes.
    static float lineHeight(Font font);
    const Glyph& glyph(Font font, char32_t character);
    const GlyphImage& image(const Glyph& glyph, float pixelSize, int subpixelStep, Atlas& atlas);
    /// Has the images of these glyphs made that are not made yet, shared with threads of its own when they are
    /// many, and put in the atlas in the order given; `image` then finds them.
    void makeImages(std::span<const GlyphAtSize> glyphs, Atlas& atlas);
    /// How many images `image` has made so far, which is what text costs to draw the first time.
    int imagesMade() const { return imagesMade_; }

private:
    class Faces;
    class Helpers;
    struct Drawn;

    Glyph findGlyph(Font font, char32_t character);
    /// Puts a made image in the atlas and counts it.
    void keep(GlyphImage& image, const Drawn& drawn, Atlas& atlas);

    std::unique_ptr<Faces> faces_;
    std::unique_ptr<Helpers> helpers_;
    int languageIndex_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, GlyphImage> images_;
    int imagesMade_ = 0;
};

}  // namespace pennant
