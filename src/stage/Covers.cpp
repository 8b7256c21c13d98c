#include "stage/Covers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace pennant {
namespace {

/// A quad with fewer pixels than this is not worth cutting, for the same reason as a small cover is not.
constexpr int kLargeQuadArea = 4'096;
constexpr int kLargeCoverArea = Covers::kLargeCoverArea;
/// So that a quad under many small covers does not turn into a crowd of slivers.
constexpr std::size_t kMaxPieces = 24;
/// Past any pixel.
constexpr int kFar = 1 << 20;
/// From this many pixels on, a part of a veil is worth drawing as the colour beneath it: it costs a quad or two more.
constexpr int kFoldedArea = 4'096;
/// A colour is folded into a veil only if so few quads are drawn between them: each has to be weighed.
constexpr std::size_t kMostBetween = 256;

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

/// Whether a pixel's centre may lie between the two edges, once the rasteriser has snapped them: an edge a hair past
/// a centre may be moved onto it, and then draws through it.
bool holdsPixels(float low, float high) {
    return std::floor(high + kSnapReach - 0.5f) >= std::ceil(low - kSnapReach - 0.5f);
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

/// The pieces less the box, in the same way.
void subtractFromAll(const std::vector<Edges>& pieces, const PixelBox& box, std::vector<Edges>& into) {
    into.clear();
    for (const Edges& piece : pieces) {
        if (overlaps(piece, box)) {
            subtract(piece, box, into);
        } else {
            into.push_back(piece);
        }
    }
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
    // A corner's colour is reckoned from corners 0, 1 and 3 alone: where those match, it is theirs.
    const bool isOneColour = quad[1].color == quad[0].color && quad[3].color == quad[0].color;
    const auto corner = [&](float x, float y) {
        const float across = along(x, quad[0].x, quad[1].x);
        const float up = along(y, quad[0].y, quad[3].y);
        DrawList::Vertex vertex{
            x, y, 1, mix(quad[0].u, quad[1].u, across), mix(quad[0].v, quad[3].v, up), quad[0].color};
        for (std::size_t channel = 0; channel < 4 && !isOneColour; ++channel) {
            const float start = quad[0].color[channel];
            const float shade =
                start + across * (quad[1].color[channel] - start) + up * (quad[3].color[channel] - start);
            vertex.color[channel] = static_cast<uint8_t>(std::clamp(std::lround(shade), 0L, 255L));
        }
        return vertex;
    };
    return {corner(nearX, nearY), corner(farX, nearY), corner(farX, farY), corner(nearX, farY)};
}

/// The texture coordinates over a flat quad whose two triangles map its texture alike, as a turned picture's do: at
/// every point of the plane, as the rasteriser reckons them from the quad's corners.
struct EvenMap {
    double x0, y0, u0, v0;
    double uAcross, vAcross, uUp, vUp;  ///< From corner 0 to corner 1, and to corner 3.
    double x1, y1, x3, y3;              ///< The sides, from corner 0.
    double determinant;

    /// 1 where the corners run as the axes turn, -1 where they run the other way.
    double turn() const { return determinant > 0 ? 1 : -1; }

    std::pair<float, float> at(double x, double y) const {
        const double dx = x - x0, dy = y - y0;
        const double across = (dx * y3 - dy * x3) / determinant, up = (x1 * dy - y1 * dx) / determinant;
        return {static_cast<float>(u0 + across * uAcross + up * uUp),
                static_cast<float>(v0 + across * vAcross + up * vUp)};
    }
};

/// The map of a quad of one colour that is a parallelogram on the screen and in its texture, so that a piece of it
/// anywhere shows the same texels.
std::optional<EvenMap> evenMapOf(const Covers::Quad& quad) {
    // Corners reckoned by turning a rectangle meet the parallelogram's rule up to rounding.
    constexpr float kOffPixels = 1.f / 256;
    constexpr float kOffTexture = 1.f / (1 << 20);
    const auto isParallel = [&](auto field, float within) {
        return std::abs(quad[0].*field + quad[2].*field - quad[1].*field - quad[3].*field) <= within;
    };
    if (std::ranges::any_of(
            quad, [&](const DrawList::Vertex& corner) { return corner.w != 1 || corner.color != quad[0].color; }) ||
        !isParallel(&DrawList::Vertex::x, kOffPixels) || !isParallel(&DrawList::Vertex::y, kOffPixels) ||
        !isParallel(&DrawList::Vertex::u, kOffTexture) || !isParallel(&DrawList::Vertex::v, kOffTexture)) {
        return std::nullopt;
    }
    EvenMap map{quad[0].x,
                quad[0].y,
                quad[0].u,
                quad[0].v,
                double{quad[1].u} - quad[0].u,
                double{quad[1].v} - quad[0].v,
                double{quad[3].u} - quad[0].u,
                double{quad[3].v} - quad[0].v,
                double{quad[1].x} - quad[0].x,
                double{quad[1].y} - quad[0].y,
                double{quad[3].x} - quad[0].x,
                double{quad[3].y} - quad[0].y,
                0};
    map.determinant = map.x1 * map.y3 - map.y1 * map.x3;
    if (std::abs(map.determinant) < 1) return std::nullopt;
    return map;
}

/// How far, and to which side, the point lies from the line through the two corners, times the distance between them.
double sideOf(const DrawList::Vertex& from, const DrawList::Vertex& to, double x, double y) {
    return (double{to.x} - from.x) * (y - from.y) - (double{to.y} - from.y) * (x - from.x);
}

/// A box's corners, in the order of a quad's.
std::array<std::pair<int, int>, 4> cornersOf(const PixelBox& box) {
    return {{{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}};
}

/// Whether the point lies inside the turned quad's outline, more than a pixel from each of its sides.
bool liesWellInside(const Covers::Quad& quad, const EvenMap& map, double x, double y) {
    for (std::size_t side = 0; side < 4; ++side) {
        const DrawList::Vertex& from = quad[side];
        const DrawList::Vertex& to = quad[(side + 1) % 4];
        if (map.turn() * sideOf(from, to, x, y) <= std::hypot(double{to.x} - from.x, double{to.y} - from.y)) {
            return false;
        }
    }
    return true;
}

/// The largest part of the box, found side by side, that lies well inside the turned quad's outline and hides most
/// of what the hidden boxes hide; none if no such part is left.
std::optional<PixelBox> innerBox(const Covers::Quad& quad, const EvenMap& map, PixelBox box,
                                 const std::vector<std::pair<int, PixelBox>>& hidden) {
    const auto hiddenWithin = [&](const PixelBox& within) {
        int64_t pixels = 0;
        for (const auto& [count, cover] : hidden) pixels += cover.intersected(within).area();
        return pixels;
    };
    const auto inside = [&](int x, int y) { return liesWellInside(quad, map, x, y); };
    // Each side is moved in as little as will bring the corner that lies outside within; a box that takes more
    // moves than this is not worth its reckoning.
    constexpr int kMostMoves = 16;
    for (int move = 0; move < kMostMoves && !box.isEmpty(); ++move) {
        const std::array<std::pair<int, int>, 4> corners = cornersOf(box);
        const auto outside =
            std::ranges::find_if(corners, [&](const auto& corner) { return !inside(corner.first, corner.second); });
        if (outside == corners.end()) return box;
        const auto [x, y] = *outside;
        const int middleX = (box.left + box.right) / 2, middleY = (box.bottom + box.top) / 2;
        // The nearest place towards the middle where the corner lies inside, if moving that way brings it in.
        const auto nearestInside = [&](int from, int to, const auto& isInsideAt) -> std::optional<int> {
            if (!isInsideAt(to)) return std::nullopt;
            while (std::abs(to - from) > 1) {
                const int half = from + (to - from) / 2;
                (isInsideAt(half) ? to : from) = half;
            }
            return to;
        };
        std::optional<PixelBox> best;
        if (const auto movedX = nearestInside(x, middleX, [&](int at) { return inside(at, y); })) {
            PixelBox moved = box;
            (x == box.left ? moved.left : moved.right) = *movedX;
            best = moved;
        }
        if (const auto movedY = nearestInside(y, middleY, [&](int at) { return inside(x, at); })) {
            PixelBox moved = box;
            (y == box.bottom ? moved.bottom : moved.top) = *movedY;
            if (!best || hiddenWithin(moved) > hiddenWithin(*best)) best = moved;
        }
        if (!best) return std::nullopt;
        box = *best;
    }
    return std::nullopt;
}

/// The turned quad less the box, which lies well inside it, in triangles that each reach from a side of the one to a
/// corner of the other, going round once: each shares its sides whole with its neighbours, and those along the outline
/// are the quad's own, so that the rasteriser draws each pixel of the ring once, as it drew it in the whole. Two
/// triangles in turn make a quad, whose diagonal is the side that they share. False if no such triangles are found.
bool ringAround(const Covers::Quad& quad, const EvenMap& map, const PixelBox& box, std::vector<Covers::Quad>& into) {
    const double turn = map.turn();
    // Turned as the quad's corners run.
    const auto side = [&](const DrawList::Vertex& from, const DrawList::Vertex& to, const DrawList::Vertex& point) {
        return turn * sideOf(from, to, point.x, point.y);
    };
    std::array<DrawList::Vertex, 4> inner;
    const std::array<std::pair<int, int>, 4> corners = cornersOf(box);
    for (std::size_t at = 0; at < 4; ++at) {
        // In the quad's own turn.
        const auto [x, y] = corners[turn > 0 ? at : 3 - at];
        const auto [u, v] = map.at(x, y);
        inner[at] = {static_cast<float>(x), static_cast<float>(y), 1, u, v, quad[0].color};
    }
    // From the quad's first corner to the box's nearest.
    const auto distance = [&](const DrawList::Vertex& corner) {
        return std::hypot(double{corner.x} - quad[0].x, double{corner.y} - quad[0].y);
    };
    const auto nearest = static_cast<std::size_t>(
        std::ranges::min_element(inner, {}, [&](const DrawList::Vertex& corner) { return distance(corner); }) -
        inner.begin());
    std::vector<std::array<DrawList::Vertex, 3>> triangles;
    for (std::size_t outer = 0, onInner = 0; outer < 4 || onInner < 4;) {
        const DrawList::Vertex& here = quad[outer % 4];
        const DrawList::Vertex& nextOuter = quad[(outer + 1) % 4];
        const DrawList::Vertex& corner = inner[(nearest + onInner) % 4];
        const DrawList::Vertex& nextInner = inner[(nearest + onInner + 1) % 4];
        // Along the box while this corner of the quad sees its next side, else along the quad. Every triangle then
        // turns as the quad does, and as they go round once, each pixel of the ring lies in one of them alone.
        if (onInner < 4 && side(corner, nextInner, here) < 0) {
            triangles.push_back({here, nextInner, corner});
            ++onInner;
        } else if (outer < 4 && side(here, nextOuter, corner) > 0) {
            triangles.push_back({corner, nextOuter, here});
            ++outer;
        } else {
            return false;
        }
    }
    // The ring's area, as a check against rounding.
    double area = 0;
    for (const auto& [a, b, c] : triangles) area += std::abs(side(a, b, c)) / 2;
    const double whole = (side(quad[0], quad[1], quad[2]) + side(quad[0], quad[2], quad[3])) / 2;
    if (std::abs(area + static_cast<double>(box.area()) - whole) > 1) return false;
    // Each triangle's first two corners are the side that the next shares.
    for (std::size_t at = 0; at + 1 < triangles.size(); at += 2) {
        into.push_back({triangles[at][0], triangles[at][2], triangles[at][1], triangles[at + 1][1]});
    }
    return true;
}

/// Translucent plain colour over what is there, and plain colour that a veil may darken: that too, or opaque colour
/// drawn without blending.
bool drawsVeils(const DrawList::Batch& batch) {
    return !batch.texture && batch.blend == kBlendNormal && isOnScreenUnmasked(batch);
}
bool drawsPlainColour(const DrawList::Batch& batch) {
    return !batch.texture && (batch.blend == kBlendReplace || batch.blend == kBlendNormal) && isOnScreenUnmasked(batch);
}

/// Every pixel whose centre lies inside the edges, and not only on one.
PixelBox pixelsWithin(const Edges& edges) {
    return {static_cast<int>(std::ceil(edges.left)), static_cast<int>(std::ceil(edges.bottom)),
            static_cast<int>(std::floor(edges.right)), static_cast<int>(std::floor(edges.top))};
}

Edges edgesOf(const PixelBox& box) {
    return {static_cast<float>(box.left), static_cast<float>(box.bottom), static_cast<float>(box.right),
            static_cast<float>(box.top)};
}

/// What the normal blend leaves where the veil's premultiplied colour is drawn over the other.
std::array<uint8_t, 4> veiled(const std::array<uint8_t, 4>& colour, const std::array<uint8_t, 4>& veil) {
    std::array<uint8_t, 4> seen{};
    for (std::size_t channel = 0; channel < 4; ++channel) {
        seen[channel] = static_cast<uint8_t>(veil[channel] + (colour[channel] * (255 - veil[3]) + 127) / 255);
    }
    return seen;
}

}  // namespace

bool isOnScreenUnmasked(const DrawList::Batch& batch) {
    return !batch.target && !batch.shader && batch.stencil == DrawList::Stencil::Test && batch.stencilLevel == 0 &&
           batch.alphaThreshold >= 1;
}

PixelBox pixelsTouched(const DrawList::Batch& batch, const DrawList::Vertex* corners) {
    if (batch.target) return {};
    Vec2 low{kFarPixel, kFarPixel};
    Vec2 high{-kFarPixel, -kFarPixel};
    bool isFlat = true;
    for (int at = 0; at < 4; ++at) {
        isFlat &= corners[at].w == 1;
        low = {std::min(low.x, corners[at].x), std::min(low.y, corners[at].y)};
        high = {std::max(high.x, corners[at].x), std::max(high.y, corners[at].y)};
    }
    if (!isFlat) return batch.scissor;
    // Every pixel whose centre may lie on an edge too, once the rasteriser has snapped it.
    const auto lowEdge = [](float coordinate) { return -pixelEdge(kSnapReach - coordinate); };
    const auto highEdge = [](float coordinate) { return pixelEdge(coordinate + kSnapReach); };
    return PixelBox{lowEdge(low.x), lowEdge(low.y), highEdge(high.x), highEdge(high.y)}.intersected(batch.scissor);
}

void touchedByQuads(const DrawList& list, std::vector<std::size_t>& firstQuads, std::vector<PixelBox>& pixels) {
    firstQuads.clear();
    pixels.clear();
    for (const DrawList::Batch& batch : list.batches) {
        firstQuads.push_back(pixels.size());
        for (int quad = 0; quad < batch.quadCount; ++quad) {
            pixels.push_back(pixelsTouched(batch, &list.vertices[pixels.size() * 4]));
        }
    }
    firstQuads.push_back(pixels.size());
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

void Covers::copy(std::size_t first, std::size_t base, std::vector<Cover>& into) const {
    into.clear();
    for (std::size_t cover = first; cover < covers_.size(); ++cover) {
        into.push_back({covers_[cover].index - base, covers_[cover].pixels});
    }
}

void Covers::addCopies(const std::vector<Cover>& covers, std::size_t base) {
    for (const Cover& cover : covers) covers_.push_back({cover.index + base, cover.pixels});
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
            const std::optional<Edges> upright = uprightEdges(quad);
            // A turned one, as a glow that spins behind a screen's panels is, as well.
            const std::optional<EvenMap> turned = upright ? std::nullopt : evenMapOf(quad);
            if (upright ? !isEvenlyMapped(quad) : !turned) {
                leaveOutIfHidden();
                continue;
            }
            const Edges edges = upright ? *upright
                                        : Edges{std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
                                                std::min({quad[0].y, quad[1].y, quad[2].y, quad[3].y}),
                                                std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
                                                std::max({quad[0].y, quad[1].y, quad[2].y, quad[3].y})};
            const PixelBox& scissor = batch.scissor;
            const PixelBox box{static_cast<int>(std::floor(edges.left)), static_cast<int>(std::floor(edges.bottom)),
                               static_cast<int>(std::ceil(edges.right)), static_cast<int>(std::ceil(edges.top))};
            const PixelBox reach = box.intersected(scissor);
            if (reach.area() < kLargeQuadArea) {
                leaveOutIfHidden();
                continue;
            }

            // The largest first, so that the crowd of pieces that small ones make does not leave them out.
            hiding_.clear();
            for (auto cover = std::ranges::upper_bound(covers_, index, {}, &Cover::index); cover != covers_.end();
                 ++cover) {
                const auto hidden = static_cast<int>(cover->pixels.intersected(reach).area());
                if (hidden > 0) hiding_.emplace_back(hidden, cover->pixels.intersected(reach));
            }
            std::ranges::sort(hiding_, std::greater{}, &std::pair<int, PixelBox>::first);
            // A turned quad is cut within a box that lies well inside it and holds what hides it; the ring about the
            // box is drawn from the quad's own corners.
            std::optional<PixelBox> inner;
            if (turned) {
                if (isHiddenWhole(corners, index, batch.scissor)) {
                    leaveOutIfHidden();
                    continue;
                }
                PixelBox hidden;
                for (const auto& [count, pixels] : hiding_) hidden = hidden.united(pixels);
                inner = innerBox(quad, *turned, hidden, hiding_);
                if (!inner) continue;
            }

            // What the scissor keeps, then what no later cover hides.
            pieces.assign({turned ? edgesOf(*inner) : edges});
            const auto cutAway = [&](const PixelBox& hidden) {
                if (std::ranges::none_of(pieces, [&](const Edges& piece) { return overlaps(piece, hidden); })) {
                    return false;
                }
                subtractFromAll(pieces, hidden, next);
                if (next.size() > kMaxPieces) return false;
                pieces.swap(next);
                return true;
            };
            bool isCut = false;
            if (upright && reach != box) {
                for (const PixelBox& outside :
                     {PixelBox{-kFar, -kFar, scissor.left, kFar}, PixelBox{scissor.right, -kFar, kFar, kFar},
                      PixelBox{-kFar, -kFar, kFar, scissor.bottom}, PixelBox{-kFar, scissor.top, kFar, kFar}}) {
                    isCut |= cutAway(outside);
                }
            }
            for (const auto& [hidden, pixels] : hiding_) isCut |= cutAway(pixels);
            if (!isCut) continue;
            const std::size_t firstPiece = pieces_.size();
            if (turned) {
                if (!ringAround(quad, *turned, *inner, pieces_)) {
                    pieces_.resize(firstPiece);
                    continue;
                }
                for (const Edges& piece : pieces) {
                    const auto corner = [&](float x, float y) {
                        const auto [u, v] = turned->at(x, y);
                        return DrawList::Vertex{x, y, 1, u, v, quad[0].color};
                    };
                    pieces_.push_back({corner(piece.left, piece.bottom), corner(piece.right, piece.bottom),
                                       corner(piece.right, piece.top), corner(piece.left, piece.top)});
                }
            } else {
                for (const Edges& piece : pieces) pieces_.push_back(pieceOf(quad, piece));
            }
            const auto added = static_cast<int>(pieces_.size() - firstPiece);
            if (batch.quadCount - 1 + added > DrawList::kMaxQuadsPerBatch) {
                pieces_.resize(firstPiece);
                continue;
            }
            cuts_.push_back({index, firstPiece});
            batch.quadCount += added - 1;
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

void Covers::foldVeils(DrawList& list) {
    // Most lists have no call of translucent plain colour.
    if (std::ranges::none_of(list.batches, drawsVeils)) return;

    // The pixels that each quad may touch, within its scissor.
    touchedByQuads(list, firstQuads_, reach_);
    batchOf_.clear();
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
        batchOf_.insert(batchOf_.end(), firstQuads_[batch + 1] - firstQuads_[batch], batch);
    }
    const auto quadAt = [&](std::size_t index) {
        Quad quad;
        std::copy_n(&list.vertices[index * 4], 4, quad.begin());
        return quad;
    };

    // What is left of each quad that a fold cuts, by its place in the list.
    folds_.clear();
    std::vector<std::pair<std::size_t, std::vector<Edges>>> left;
    const auto findLeft = [&](std::size_t index) {
        return std::ranges::find(left, index, &std::pair<std::size_t, std::vector<Edges>>::first);
    };
    std::vector<int> added(list.batches.size(), 0);
    std::vector<Edges> parts;
    std::vector<Edges> next;
    std::vector<Edges> colourLeft;
    std::vector<Edges> veilLeft;
    for (std::size_t veil = 0; veil < reach_.size(); ++veil) {
        const DrawList::Batch& veilBatch = list.batches[batchOf_[veil]];
        if (!drawsVeils(veilBatch)) continue;
        const Quad veilQuad = quadAt(veil);
        const std::array<uint8_t, 4> veilColour = veilQuad[0].color;
        if (veilColour[3] == 0 || veilColour[3] == 255 ||
            std::ranges::any_of(veilQuad, [&](const DrawList::Vertex& corner) { return corner.color != veilColour; })) {
            continue;
        }
        const std::optional<Edges> veilEdges = uprightEdges(veilQuad);
        if (!veilEdges) continue;
        const PixelBox veilPixels = pixelsWithin(*veilEdges).intersected(veilBatch.scissor);
        if (veilPixels.area() < kFoldedArea) continue;

        for (std::size_t colour = veil > kMostBetween ? veil - kMostBetween - 1 : 0; colour < veil; ++colour) {
            const DrawList::Batch& colourBatch = list.batches[batchOf_[colour]];
            // Most quads before a veil lie in batches of pictures, which are passed over whole.
            if (!drawsPlainColour(colourBatch)) {
                colour = std::min(firstQuads_[batchOf_[colour] + 1], veil) - 1;
                continue;
            }
            if (reach_[colour].intersected(veilPixels).area() < kFoldedArea) continue;
            const Quad colourQuad = quadAt(colour);
            const std::optional<Edges> colourEdges = uprightEdges(colourQuad);
            if (!colourEdges || !isEvenlyMapped(colourQuad)) continue;
            const PixelBox shared = pixelsWithin(*colourEdges).intersected(colourBatch.scissor).intersected(veilPixels);
            if (shared.area() < kFoldedArea) continue;
            // Less what anything drawn between them may touch. A run of quads that lie close together, as a text's
            // glyphs do, is taken away as one box, so that the parts left are few and large.
            parts.assign({edgesOf(shared)});
            bool isCrowded = false;
            PixelBox run;
            int64_t runPixels = 0;
            const auto takeAway = [&](const PixelBox& touched) {
                if (isCrowded ||
                    std::ranges::none_of(parts, [&](const Edges& part) { return overlaps(part, touched); }))
                    return;
                subtractFromAll(parts, touched, next);
                parts.swap(next);
                isCrowded = parts.size() > kMaxPieces;
            };
            // Where the colour is a veil that has been folded into another colour, it is no longer drawn.
            for (const Fold& fold : folds_) {
                if (fold.veil == colour) takeAway(fold.pixels);
            }
            for (std::size_t between = colour + 1; between < veil && !isCrowded; ++between) {
                const PixelBox touched = reach_[between].intersected(shared);
                if (touched.isEmpty()) continue;
                const PixelBox joined = run.united(touched);
                if (!run.isEmpty() && joined.area() > 2 * (runPixels + touched.area())) {
                    takeAway(run);
                    run = touched;
                    runPixels = touched.area();
                } else {
                    run = joined;
                    runPixels += touched.area();
                }
            }
            if (!run.isEmpty()) takeAway(run);
            if (isCrowded) continue;
            for (const Edges& part : parts) {
                const PixelBox pixels = pixelsWithin(part);
                if (pixels.area() < kFoldedArea) continue;
                const auto colourCut = findLeft(colour);
                const auto veilCut = findLeft(veil);
                const std::vector<Edges> colourWhole{*colourEdges}, veilWhole{*veilEdges};
                const std::vector<Edges>& colourPieces = colourCut != left.end() ? colourCut->second : colourWhole;
                const std::vector<Edges>& veilPieces = veilCut != left.end() ? veilCut->second : veilWhole;
                subtractFromAll(colourPieces, pixels, colourLeft);
                subtractFromAll(veilPieces, pixels, veilLeft);
                const int moreColour = static_cast<int>(colourLeft.size()) - static_cast<int>(colourPieces.size()) + 1;
                const int moreVeil = static_cast<int>(veilLeft.size()) - static_cast<int>(veilPieces.size());
                if (colourLeft.size() > kMaxPieces || veilLeft.size() > kMaxPieces ||
                    colourBatch.quadCount + added[batchOf_[colour]] + moreColour > DrawList::kMaxQuadsPerBatch ||
                    veilBatch.quadCount + added[batchOf_[veil]] + moreVeil > DrawList::kMaxQuadsPerBatch) {
                    continue;
                }
                // The veil's place is found again: the colour's may have grown the list.
                if (colourCut != left.end()) {
                    colourCut->second = colourLeft;
                } else {
                    left.emplace_back(colour, colourLeft);
                }
                if (const auto kept = findLeft(veil); kept != left.end()) {
                    kept->second = veilLeft;
                } else {
                    left.emplace_back(veil, veilLeft);
                }
                added[batchOf_[colour]] += moreColour;
                added[batchOf_[veil]] += moreVeil;
                folds_.push_back({colour, veil, pixels});
            }
        }
    }
    if (folds_.empty()) return;

    // Each quad that a fold cuts in what is left of it; a colour, then also in its veiled parts. The quads between
    // are copied as they run.
    std::ranges::sort(left, {}, &std::pair<std::size_t, std::vector<Edges>>::first);
    vertices_.clear();
    const auto copyQuads = [&](std::size_t from, std::size_t to) {
        vertices_.insert(vertices_.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(from * 4),
                         list.vertices.begin() + static_cast<std::ptrdiff_t>(to * 4));
    };
    std::size_t uncut = 0;
    for (const auto& [index, pieces] : left) {
        copyQuads(uncut, index);
        uncut = index + 1;
        const Quad quad = quadAt(index);
        for (const Edges& piece : pieces) {
            const Quad part = pieceOf(quad, piece);
            vertices_.insert(vertices_.end(), part.begin(), part.end());
        }
        for (const Fold& fold : folds_) {
            if (fold.colour != index) continue;
            Quad part = pieceOf(quad, edgesOf(fold.pixels));
            const std::array<uint8_t, 4> veil = list.vertices[fold.veil * 4].color;
            for (DrawList::Vertex& corner : part) corner.color = veiled(corner.color, veil);
            vertices_.insert(vertices_.end(), part.begin(), part.end());
        }
    }
    copyQuads(uncut, reach_.size());
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) list.batches[batch].quadCount += added[batch];
    list.vertices.swap(vertices_);
}

}  // namespace pennant
