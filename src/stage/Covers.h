#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "stage/DrawList.h"

namespace pennant {

/// The pixels that a quad of the batch may touch on the screen: none in a render target, anywhere within the scissor
/// in perspective.
PixelBox pixelsTouched(const DrawList::Batch& batch, const DrawList::Vertex* corners);
/// Where each batch's quads start in the list, with one more for the end, and the pixels that each quad may touch.
void touchedByQuads(const DrawList& list, std::vector<std::size_t>& firstQuads, std::vector<PixelBox>& pixels);
/// Whether the batch draws straight onto the screen: not into a render target, nor through a shader, mask or alpha
/// threshold of its own.
bool isOnScreenUnmasked(const DrawList::Batch& batch);

/// The opaque quads of a frame on the screen, so that what lies beneath them need not be filled.
class Covers {
public:
    using Quad = std::array<DrawList::Vertex, 4>;

    /// A cover with fewer pixels than this is not worth a cut: a piece costs a software rasteriser about as much as
    /// filling a thousand pixels.
    static constexpr int kLargeCoverArea = 2'048;

    /// Whether a quad that shows so many pixels is large enough to be worth noting.
    static bool mayHide(const PixelBox& shown) { return shown.area() >= kLargeCoverArea; }

    struct Cover {
        std::size_t index;
        /// Pixels that it surely fills.
        PixelBox pixels;
    };

    void clear() { covers_.clear(); }
    std::size_t size() const { return covers_.size(); }
    /// The covers noted from the first on, their places counted from the quad at `base`.
    void copy(std::size_t first, std::size_t base, std::vector<Cover>& into) const;
    /// Notes such covers again, their places counted from the quad at `base`.
    void addCopies(const std::vector<Cover>& covers, std::size_t base);
    /// Notes that the quad at that place in the list is drawn on the screen in opaque colour, within the scissor.
    void add(std::size_t index, const Quad& quad, const PixelBox& scissor);
    /// Cuts out of the list's large quads on the screen the pixels that covers drawn after them hide. The cuts run
    /// along pixel edges, and each piece maps the texture as the whole quad did, so that what shows is the same. A
    /// turned quad is cut only where every piece lies wholly inside or outside its outline.
    void cutHidden(DrawList& list);

    /// Where a quad of translucent plain colour, as a shade or a dim is, lies over plain colour, and nothing drawn
    /// between them touches those pixels, draws there the colour that it leaves, in place of the colour beneath: the
    /// pixels are filled once, and show the same up to rounding.
    void foldVeils(DrawList& list);

private:
    /// Notes in which squares of the screen each cover lies, so that the covers over a small quad are found at once.
    void placeInCells(PixelSize screen);
    /// Whether a cover drawn after the quad at that place hides every pixel that it may touch.
    bool isHiddenWhole(const DrawList::Vertex* corners, std::size_t index, const PixelBox& scissor) const;

    std::vector<Cover> covers_;
    /// The screen in squares of this many pixels a side, in rows from the bottom; where each square's covers start in
    /// `cellCovers_`, with one more for the end; and the covers, as places in `covers_`.
    static constexpr int kCellSide = 64;
    int columns_ = 1;
    std::vector<std::uint32_t> cellStarts_;
    std::vector<std::uint32_t> cellCovers_;
    std::vector<std::uint32_t> cellFill_;
    /// Kept from frame to frame, so that cutting needs no fresh memory.
    struct Cut {
        std::size_t index;
        std::size_t firstPiece;
    };
    std::vector<Cut> cuts_;
    /// The covers over one quad, with how many of its pixels each hides.
    std::vector<std::pair<int, PixelBox>> hiding_;
    std::vector<Quad> pieces_;
    DrawList::Corners vertices_;
    /// Kept for `foldVeils`: the pixels that each quad may touch, the batch of each, where each batch's quads start
    /// with one more for the end, and each fold: the places of the colour and of the veil in the list, and the pixels.
    struct Fold {
        std::size_t colour, veil;
        PixelBox pixels;
    };
    std::vector<PixelBox> reach_;
    std::vector<std::size_t> batchOf_;
    std::vector<std::size_t> firstQuads_;
    std::vector<Fold> folds_;
};

}  // namespace pennant
