#include "stage/Covers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pennant {
namespace {

/// A quad with fewer pixels than this is not worth cutting, and a cover with fewer not worth a cut: a piece costs a
/// software rasteriser about as much as filling a thousand pixels.
constexpr int kLargeQuadArea = 4'096;
constexpr int kLargeCoverArea = 2'048;
/// So that a quad under many small covers does not turn into a crowd of slivers.
constexpr std::size_t kMaxPieces = 24;
/// Past any pixel.
constexpr int kFar = 1 << 20;

/// Edges in pixels, from the bottom left.
struct Edges {
    float left, bottom, right, top;
};

/// The quad's edges, if it is an upright rectangle on the screen, its corners in the order of `cornersOf`.
std::optional<Edges> uprightEdges(const Covers::Quad& quad) {
    const bool isUpright = quad[0].y == quad[1].y && quad[2].y == quad[3].y && quad[0].x == quad[3].x &&
                           quad[1].x == quad[2].x && quad[0].x != quad[1].x && quad[0].y != quad[3].y;
    if (!isUpright || std::ranges::any_of(quad, [](const DrawList::Vertex& corner) { return corner.w != 1; })) {
        return std::nullopt;
    }
    return Edges{std::min(quad[0].x, quad[1].x), std::min(quad[0].y, quad[3].y), std::max(quad[0].x, quad[1].x),
                 std::max(quad[0].y, quad[3].y)};
}

/// Whether a pixel's centre may lie between the two edges.
bool holdsPixels(float low, float high) {
    return std::floor(high - 0.5f) >= std::ceil(low - 0.5f);
}

/// The parts of `piece` that lie outside the box, whose edges are whole pixels; so each pixel falls in one of them or
/// in the box.
void subtract(const Edges& piece, const PixelBox& box, std::vector<Edges>& into) {
    const auto left = static_cast<float>(box.left), right = static_cast<float>(box.right);
    const auto bottom = static_cast<float>(box.bottom), top = static_cast<float>(box.top);
    const float middleLeft = std::max(piece.left, left), middleRight = std::min(piece.right, right);
    const Edges parts[] = {{piece.left, piece.bottom, std::min(left, piece.right), piece.top},
                           {std::max(right, piece.left), piece.bottom, piece.right, piece.top},
                           {middleLeft, piece.bottom, middleRight, std::min(bottom, piece.top)},
                           {middleLeft, std::max(top, piece.bottom), middleRight, piece.top}};
    for (const Edges& part : parts) {
        if (part.right > part.left && part.top > part.bottom && holdsPixels(part.left, part.right) &&
            holdsPixels(part.bottom, part.top)) {
            into.push_back(part);
        }
    }
}

bool overlaps(const Edges& piece, const PixelBox& box) {
    return piece.left < static_cast<float>(box.right) && piece.right > static_cast<float>(box.left) &&
           piece.bottom < static_cast<float>(box.top) && piece.top > static_cast<float>(box.bottom);
}

/// Whether the texture and the colour of the quad can be cut along any line: the texture upright with it, and the
/// colour even or changing evenly across it, as a gradient does, and so alike in both of its triangles.
bool isEvenlyMapped(const Covers::Quad& quad) {
    const auto isEven = [&](std::size_t channel) {
        return quad[0].color[channel] + quad[2].color[channel] == quad[1].color[channel] + quad[3].color[channel];
    };
    return quad[0].u == quad[3].u && quad[1].u == quad[2].u && quad[0].v == quad[1].v && quad[2].v == quad[3].v &&
           isEven(0) && isEven(1) && isEven(2) && isEven(3);
}

/// The piece of the quad within those edges, which keeps its corners' order and maps the texture alike. Within a
/// gradient its colours are the nearest to those of the whole at its corners, which shifts what it shows by no more
/// than a shade.
Covers::Quad pieceOf(const Covers::Quad& quad, const Edges& piece) {
    // How far along the quad's sides from corner 0, towards corner 1 and towards corner 3.
    const auto along = [](float at, float from, float to) {
        if (at == from) return 0.f;
        if (at == to) return 1.f;
        return (at - from) / (to - from);
    };
    const auto mix = [](float from, float to, float share) {
        if (share == 0) return from;
        if (share == 1) return to;
        return from + share * (to - from);
    };
    // Corners 0 and 3 lie on one side, 1 and 2 on the other; 0 and 1 at one end, 2 and 3 at the other.
    const bool leftFirst = quad[0].x < quad[1].x;
    const bool bottomFirst = quad[0].y < quad[3].y;
    const float nearX = leftFirst ? piece.left : piece.right, farX = leftFirst ? piece.right : piece.left;
    const float nearY = bottomFirst ? piece.bottom : piece.top, farY = bottomFirst ? piece.top : piece.bottom;
    const auto corner = [&](float x, float y) {
        const float across = along(x, quad[0].x, quad[1].x);
        const float up = along(y, quad[0].y, quad[3].y);
        DrawList::Vertex vertex{x, y, 1, mix(quad[0].u, quad[1].u, across), mix(quad[0].v, quad[3].v, up)};
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const float start = quad[0].color[channel];
            const float shade =
                start + across * (quad[1].color[channel] - start) + up * (quad[3].color[channel] - start);
            vertex.color[channel] = static_cast<uint8_t>(std::clamp(std::lround(shade), 0L, 255L));
        }
        return vertex;
    };
    return {corner(nearX, nearY), corner(farX, nearY), corner(farX, farY), corner(nearX, farY)};
}

}  // namespace

bool Covers::mayHide(const PixelBox& shown) {
    return shown.area() >= kLargeCoverArea;
}

void Covers::add(std::size_t index, const Quad& quad, const PixelBox& scissor) {
    if (std::abs((quad[2].x - quad[0].x) * (quad[2].y - quad[0].y)) < kLargeCoverArea) return;
    const std::optional<Edges> edges = uprightEdges(quad);
    if (!edges) return;
    // Every pixel whose centre lies inside, and not only on an edge.
    const PixelBox filled =
        PixelBox{static_cast<int>(std::ceil(edges->left)), static_cast<int>(std::ceil(edges->bottom)),
                 static_cast<int>(std::floor(edges->right)), static_cast<int>(std::floor(edges->top))}
            .intersected(scissor);
    if (filled.area() >= kLargeCoverArea) covers_.push_back({index, filled});
}

void Covers::placeInCells(PixelSize screen) {
    columns_ = std::max((screen.width + kCellSide - 1) / kCellSide, 1);
    const int rows = std::max((screen.height + kCellSide - 1) / kCellSide, 1);
    const auto cellsOf = [&](const PixelBox& pixels) {
        const auto cell = [](int pixel, int cells) { return std::clamp(pixel / kCellSide, 0, cells - 1); };
        return PixelBox{cell(std::max(pixels.left, 0), columns_), cell(std::max(pixels.bottom, 0), rows),
                        cell(std::max(pixels.right - 1, 0), columns_) + 1, cell(std::max(pixels.top - 1, 0), rows) + 1};
    };
    // Counted, then placed, so that each cell's covers lie side by side in the order that they are drawn.
    cellStarts_.assign(static_cast<std::size_t>(columns_ * rows) + 1, 0);
    for (const Cover& cover : covers_) {
        const PixelBox cells = cellsOf(cover.pixels);
        for (int row = cells.bottom; row < cells.top; ++row) {
            for (int column = cells.left; column < cells.right; ++column) ++cellStarts_[row * columns_ + column + 1];
        }
    }
    for (std::size_t cell = 1; cell < cellStarts_.size(); ++cell) cellStarts_[cell] += cellStarts_[cell - 1];
    cellCovers_.resize(cellStarts_.back());
    cellFill_.assign(cellStarts_.begin(), cellStarts_.end() - 1);
    for (std::size_t cover = 0; cover < covers_.size(); ++cover) {
        const PixelBox cells = cellsOf(covers_[cover].pixels);
        for (int row = cells.bottom; row < cells.top; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                cellCovers_[cellFill_[row * columns_ + column]++] = static_cast<std::uint32_t>(cover);
            }
        }
    }
}

bool Covers::isHiddenWhole(const DrawList::Vertex* corners, std::size_t index, const PixelBox& scissor) const {
    float left = corners[0].x, bottom = corners[0].y, right = left, top = bottom;
    for (const DrawList::Vertex* corner = corners; corner != corners + 4; ++corner) {
        if (corner->w != 1) return false;
        left = std::min(left, corner->x);
        right = std::max(right, corner->x);
        bottom = std::min(bottom, corner->y);
        top = std::max(top, corner->y);
    }
    // Every pixel whose centre it may reach, within what the scissor lets it draw.
    const PixelBox reach = PixelBox{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(bottom)),
                                    static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(top))}
                               .intersected(scissor);
    if (reach.isEmpty() || reach.left < 0 || reach.bottom < 0) return false;
    // A cover that holds the whole quad holds its first pixel, and so lies in that pixel's cell.
    const std::size_t cell = static_cast<std::size_t>(reach.bottom / kCellSide * columns_ + reach.left / kCellSide);
    if (cell + 1 >= cellStarts_.size() || reach.left / kCellSide >= columns_) return false;
    for (std::uint32_t at = cellStarts_[cell]; at < cellStarts_[cell + 1]; ++at) {
        const Cover& later = covers_[cellCovers_[at]];
        if (later.index > index && later.pixels.intersected(reach) == reach) return true;
    }
    return false;
}

void Covers::cutHidden(DrawList& list) {
    if (covers_.empty()) return;
    placeInCells(list.screen);
    cuts_.clear();
    pieces_.clear();
    std::vector<Edges> pieces;
    std::vector<Edges> next;
    std::size_t index = 0;
    for (DrawList::Batch& batch : list.batches) {
        const std::size_t end = index + static_cast<std::size_t>(batch.quadCount);
        const bool mayCut = !batch.target && !batch.shader && batch.stencil == DrawList::Stencil::Test;
        for (; mayCut && index < end; ++index) {
            const DrawList::Vertex* const corners = &list.vertices[index * 4];
            // Most quads are far too small to cut: glyphs, icons and edges. One that is not cut, but that a later cover
            // hides whole, is left out.
            const auto leaveOutIfHidden = [&] {
                if (!isHiddenWhole(corners, index, batch.scissor)) return;
                cuts_.push_back({index, pieces_.size()});
                --batch.quadCount;
            };
            if (std::abs((corners[2].x - corners[0].x) * (corners[2].y - corners[0].y)) < kLargeQuadArea / 2) {
                leaveOutIfHidden();
                continue;
            }
            Quad quad;
            std::copy_n(corners, 4, quad.begin());
            const std::optional<Edges> edges = uprightEdges(quad);
            if (!edges || !isEvenlyMapped(quad)) {
                leaveOutIfHidden();
                continue;
            }
            const PixelBox& scissor = batch.scissor;
            const PixelBox box{static_cast<int>(std::floor(edges->left)), static_cast<int>(std::floor(edges->bottom)),
                               static_cast<int>(std::ceil(edges->right)), static_cast<int>(std::ceil(edges->top))};
            const PixelBox reach = box.intersected(scissor);
            if (reach.area() < kLargeQuadArea) {
                leaveOutIfHidden();
                continue;
            }

            // What the scissor keeps, then what no later cover hides.
            pieces.assign({*edges});
            const auto cutAway = [&](const PixelBox& hidden) {
                if (std::ranges::none_of(pieces, [&](const Edges& piece) { return overlaps(piece, hidden); })) {
                    return false;
                }
                next.clear();
                for (const Edges& piece : pieces) {
                    if (overlaps(piece, hidden)) {
                        subtract(piece, hidden, next);
                    } else {
                        next.push_back(piece);
                    }
                }
                if (next.size() > kMaxPieces) return false;
                pieces.swap(next);
                return true;
            };
            bool isCut = false;
            if (reach != box) {
                for (const PixelBox& outside :
                     {PixelBox{-kFar, -kFar, scissor.left, kFar}, PixelBox{scissor.right, -kFar, kFar, kFar},
                      PixelBox{-kFar, -kFar, kFar, scissor.bottom}, PixelBox{-kFar, scissor.top, kFar, kFar}}) {
                    isCut |= cutAway(outside);
                }
            }
            // The largest first, so that the crowd of pieces that small ones make does not leave them out.
            hiding_.clear();
            for (auto cover = std::ranges::upper_bound(covers_, index, {}, &Cover::index); cover != covers_.end();
                 ++cover) {
                const auto hidden = static_cast<int>(cover->pixels.intersected(reach).area());
                if (hidden > 0) hiding_.emplace_back(hidden, cover->pixels);
            }
            std::ranges::sort(hiding_, std::greater{}, &std::pair<int, PixelBox>::first);
            for (const auto& [hidden, pixels] : hiding_) isCut |= cutAway(pixels);
            if (!isCut || batch.quadCount - 1 + static_cast<int>(pieces.size()) > DrawList::kMaxQuadsPerBatch) continue;
            cuts_.push_back({index, pieces_.size()});
            for (const Edges& piece : pieces) pieces_.push_back(pieceOf(quad, piece));
            batch.quadCount += static_cast<int>(pieces.size()) - 1;
        }
        index = end;
    }
    if (cuts_.empty()) return;

    vertices_.clear();
    std::size_t from = 0;
    for (std::size_t cut = 0; cut < cuts_.size(); ++cut) {
        const std::size_t at = cuts_[cut].index;
        const std::size_t piecesEnd = cut + 1 < cuts_.size() ? cuts_[cut + 1].firstPiece : pieces_.size();
        vertices_.insert(vertices_.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(from),
                         list.vertices.begin() + static_cast<std::ptrdiff_t>(at * 4));
        for (std::size_t piece = cuts_[cut].firstPiece; piece < piecesEnd; ++piece) {
            vertices_.insert(vertices_.end(), pieces_[piece].begin(), pieces_[piece].end());
        }
        from = at * 4 + 4;
    }
    vertices_.insert(vertices_.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(from), list.vertices.end());
    // The list's memory is kept for the next frame's cut.
    list.vertices.swap(vertices_);
}

}  // namespace pennant
