#include "stage/Renderer.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstring>
#include <glm/matrix.hpp>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "base/ContentFault.h"
#include "stage/Director.h"
#include "stage/GlDevice.h"
#include "stage/ImageLoader.h"
#include "stage/Label.h"
#include "stage/Texture.h"

namespace pennant {
namespace {

/// From this many pixels on, a plain quad is worth a draw call of its own that samples no texture.
constexpr int kLargeQuadArea = 200'000;
/// From this many pixels on, a quad of plain colour amid pictures is worth moving to where it need not sample them:
/// into a call of plain colour that is there, or from the second many on into one of its own.
constexpr int kLargePlainArea = 2'048;
constexpr int kLonePlainArea = 20'000;
/// From this many pixels on, an opaque picture is worth a draw call of its own that does not blend.
constexpr int kLargeImageArea = 50'000;
/// From this many pixels on, a picture is drawn only over the part of it that is not clear.
constexpr int kTrimmedArea = 2'048;
/// Quads are looked through in runs of this many, drawn one after another and so mostly near each other: a search for
/// what lies in a quad's way passes over a run whose pixels lie elsewhere at once.
constexpr std::size_t kQuadsPerRun = 16;
/// A corner that has moved less than this, in pixels on the screen or texels in its image, since the picture was
/// drawn changes no pixel by more than a shade, and is not drawn again for it.
constexpr float kUnseenShift = 1.f / 64;
/// Of a picture's pieces drawn together, the first this many may join others.
constexpr std::size_t kJoinedPieces = 64;
/// Which of those have joined an earlier one.
using JoinedPieces = std::bitset<kJoinedPieces>;

glm::mat3 toMatrix(const Affine& m) {
    return {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

/// Whether a pixel that is zero, colour and alpha, leaves what lies under it as it was.
bool keepsWhatClearLiesOver(Blend blend) {
    return blend.target == BlendFactor::One || blend.target == BlendFactor::OneMinusSourceAlpha ||
           blend.target == BlendFactor::OneMinusSourceColor;
}

/// Narrows a span of the source, which starts at `from` and runs `span` either way, to what of it lies between
/// `low` and `high`, and the span of the shape that shows it alike; false if none of it does.
bool narrow(float& at, float& length, float& from, float& span, float low, float high) {
    if (span == 0) return low <= from && from <= high;
    const float first = std::min(from, from + span);
    const float last = std::max(from, from + span);
    const float keptFirst = std::max(first, low);
    const float keptLast = std::min(last, high);
    if (keptLast <= keptFirst) return false;
    if (keptFirst == first && keptLast == last) return true;
    const float start = span > 0 ? keptFirst : keptLast;
    const float end = span > 0 ? keptLast : keptFirst;
    const auto shownAt = [&](float point) { return at + (point - from) / span * length; };
    const float shownStart = shownAt(start);
    length = shownAt(end) - shownStart;
    at = shownStart;
    from = start;
    span = end - start;
    return true;
}

/// Cuts a rectangle and the source that it shows down to what of the source lies in the part; false if none does.
bool trimTo(Rect& rect, Rect& source, const Rect& part) {
    // The rectangle's top shows the source's first row.
    float top = rect.top();
    float down = -rect.height;
    if (!narrow(rect.x, rect.width, source.x, source.width, part.x, part.right()) ||
        !narrow(top, down, source.y, source.height, part.y, part.top())) {
        return false;
    }
    rect.y = top + down;
    rect.height = -down;
    return true;
}

/// Cuts off the end of the part, all across it, that lies in the clear rectangle of the source, and the rectangle
/// alike; false if all of the part lies in it.
bool trimOutOf(Rect& rect, Rect& source, const Rect& clear) {
    if (clear.isEmpty()) return true;
    const float left = std::min(source.x, source.right()), right = std::max(source.x, source.right());
    const float first = std::min(source.y, source.top()), last = std::max(source.y, source.top());
    const bool isAcross = clear.x <= left && right <= clear.right();
    const bool isDown = clear.y <= first && last <= clear.top();
    if (isAcross && isDown) return false;
    // Along the other axis the kept part reaches past the source, which it leaves as it is.
    if (isAcross && clear.y <= first && first < clear.top()) {
        return trimTo(rect, source, {left - 1, clear.top(), right - left + 2, last - clear.top() + 1});
    }
    if (isAcross && clear.y < last && last <= clear.top()) {
        return trimTo(rect, source, {left - 1, first - 1, right - left + 2, clear.y - first + 1});
    }
    if (isDown && clear.x <= left && left < clear.right()) {
        return trimTo(rect, source, {clear.right(), first - 1, right - clear.right() + 1, last - first + 2});
    }
    if (isDown && clear.x < right && right <= clear.right()) {
        return trimTo(rect, source, {left - 1, first - 1, clear.x - left + 1, last - first + 2});
    }
    return true;
}

/// Whether two premultiplied colours are the same colour at their own opacities, as far as rounding to whole
/// shades tells: each channel is within half a shade of its share of the same unpremultiplied colour.
bool isSameHue(const DrawList::Vertex& one, const DrawList::Vertex& other) {
    const int oneAlpha = one.color[3], otherAlpha = other.color[3];
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int cross = one.color[channel] * otherAlpha - other.color[channel] * oneAlpha;
        if (2 * std::abs(cross) > oneAlpha + otherAlpha) return false;
    }
    return true;
}

/// Whether all of a source, whichever way it runs, lies within a part.
bool isWithin(const Rect& source, const Rect& part) {
    return !part.isEmpty() && part.x <= std::min(source.x, source.right()) &&
           std::max(source.x, source.right()) <= part.right() && part.y <= std::min(source.y, source.top()) &&
           std::max(source.y, source.top()) <= part.top();
}

/// Whether two rectangles lie side by side along a whole side of each, as pieces of one rectangle do.
bool sharesSide(const Rect& one, const Rect& other) {
    // Pieces reckoned from the same edges meet within rounding.
    constexpr float kNear = 1.f / 1024;
    const auto near = [](float a, float b) { return std::abs(a - b) <= kNear; };
    const bool isRow = near(one.y, other.y) && near(one.height, other.height) &&
                       (near(one.right(), other.x) || near(other.right(), one.x));
    const bool isColumn =
        near(one.x, other.x) && near(one.width, other.width) && (near(one.top(), other.y) || near(other.top(), one.y));
    return isRow || isColumn;
}

/// Joins to a piece of a picture the later pieces that share a whole side with it, or with what it has joined, while
/// all of them show only one of the picture's solid parts: any point of such a part samples its one colour, so a
/// single quad draws what they drew. Marks the pieces joined; returns whether any was.
bool joinSolidPieces(std::span<const ImagePart> parts, std::size_t index, const std::array<Rect, 2>& solid,
                     ImagePart& piece, JoinedPieces& joined) {
    const std::size_t count = std::min(parts.size(), kJoinedPieces);
    if (index >= count) return false;
    for (const Rect& part : solid) {
        const auto showsOnlyPart = [&](const ImagePart& shown) {
            return !shown.rect.isEmpty() && !shown.source.isEmpty() && isWithin(shown.source, part);
        };
        if (!showsOnlyPart(piece)) continue;
        bool hasJoined = false;
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t other = index + 1; other < count; ++other) {
                const ImagePart& next = parts[other];
                if (joined.test(other) || !showsOnlyPart(next) || !sharesSide(piece.rect, next.rect)) continue;
                piece = {piece.rect.united(next.rect), piece.source.united(next.source)};
                joined.set(other);
                grew = hasJoined = true;
            }
        }
        if (hasJoined) return true;
    }
    return false;
}

/// Whether the map to pixels is upright and has no perspective: each of a pixel's coordinates then follows from one
/// of the point's, by a scale and a shift.
bool isUprightAndFlat(const glm::mat3& m) {
    return m[0].y == 0 && m[1].x == 0 && m[0].z == 0 && m[1].z == 0 && m[2].z == 1;
}

/// The map to pixels of a space that is upright and flat. Held apart from the state by the shapes that place many
/// rectangles: the compiler cannot tell that the corners stored between two of them leave the state as it was, and
/// would read it again for each.
struct UprightMap {
    explicit UprightMap(const glm::mat3& m) : scaleX(m[0].x), shiftX(m[2].x), scaleY(m[1].y), shiftY(m[2].y) {}

    /// A rectangle's edges in pixels, left, bottom, right and top: two sums along each axis, the same as all four
    /// corners.
    [[gnu::always_inline]] std::array<float, 4> edges(const Rect& rect) const {
        return {scaleX * rect.x + shiftX, scaleY * rect.y + shiftY, scaleX * rect.right() + shiftX,
                scaleY * rect.top() + shiftY};
    }

    float scaleX, shiftX, scaleY, shiftY;
};

/// The pixels that a rectangle with those edges, in pixels, may touch.
[[gnu::always_inline]] inline PixelBox boxOf(float left, float bottom, float right, float top) {
    return {pixelEdge(std::min(left, right)), pixelEdge(std::min(bottom, top)), pixelEdge(std::max(left, right)),
            pixelEdge(std::max(bottom, top))};
}

void placeCorners(std::array<DrawList::Vertex, 4>& quad, float left, float bottom, float right, float top) {
    quad[0].x = quad[3].x = left;
    quad[1].x = quad[2].x = right;
    quad[0].y = quad[1].y = bottom;
    quad[2].y = quad[3].y = top;
    quad[0].w = quad[1].w = quad[2].w = quad[3].w = 1;
}

/// Places a rectangle's quad in an upright and flat space; returns the pixels that it may touch.
[[gnu::always_inline]] inline PixelBox placeUpright(const UprightMap& map, const Rect& rect,
                                                    std::array<DrawList::Vertex, 4>& quad) {
    const auto [left, bottom, right, top] = map.edges(rect);
    placeCorners(quad, left, bottom, right, top);
    return boxOf(left, bottom, right, top);
}

void mapCorners(std::array<DrawList::Vertex, 4>& quad, float left, float top, float right, float bottom) {
    quad[0].u = quad[3].u = left;
    quad[1].u = quad[2].u = right;
    quad[0].v = quad[1].v = bottom;
    quad[2].v = quad[3].v = top;
}

}  // namespace

// Defined ahead of the shapes that build on them, so that these take them in.

[[gnu::always_inline]] inline PixelBox Renderer::projectRect(const Rect& rect, Quad& quad) const {
    const glm::mat3& m = state_.toPixels;
    // As a comparison of floats, which the compiler takes to fail, it would put the usual case out of the way.
    if (!isUprightAndFlat(m)) [[unlikely]] {
        return project(cornersOf(rect), quad);
    }
    // Upright, the corners share their edges.
    return placeUpright(UprightMap(m), rect, quad);
}

[[gnu::always_inline]] inline std::array<uint8_t, 4> Renderer::shade(Rgba color) const {
    const float alpha = color.a * state_.alpha / 255;
    const auto premultiplied = [alpha](uint8_t channel) { return static_cast<uint8_t>(channel * alpha + 0.5f); };
    return {premultiplied(color.r), premultiplied(color.g), premultiplied(color.b), premultiplied(255)};
}

/// What a node's visit drew, with what it was drawn under, so that a frame in which neither has changed draws it
/// again without the visit. It does not keep alive the surfaces that it draws from: one that has gone since leaves
/// the copy of no use.
struct DrawnCopy {
    using Batch = Renderer::Picture::Batch;

    /// After this many visits in a row that could not use the copy, the node stops keeping one for a while: what
    /// changes every frame is not worth copying.
    static constexpr std::uint8_t kMissesToRest = 2;
    static constexpr std::uint8_t kRestingVisits = 30;

    /// The renderer that drew it: another has its images and glyphs elsewhere.
    std::uint64_t owner = 0;
    /// The renderer's clock when it was kept; 0 while it holds nothing.
    std::uint64_t recordedAt = 0;
    Renderer::State state;
    std::weak_ptr<Surface> target;
    DrawList::Stencil stencil = DrawList::Stencil::Test;
    std::uint8_t stencilLevel = 0;
    float alphaThreshold = 1;
    float worldPixelsPerPoint = 0;
    float eyeDistance = 0;
    /// The batch that the list ended with, its count aside, if it had any: the first quads may have joined it, and
    /// a plain shape takes the white of its page.
    bool hadBatch = false;
    Batch lastBatch;
    /// How many quads joined that batch, and the batches that followed.
    int continued = 0;
    std::vector<Batch> batches;
    int quads = 0;
    std::vector<DrawList::Vertex> vertices;
    std::vector<Covers::Cover> covers;
    /// What the node was last visited under, of the visits that come to its copy, whether one was kept or not.
    std::optional<Renderer::State> visitedUnder;
    std::uint8_t misses = 0;
    std::uint8_t resting = 0;
    /// Whether the last visit kept nothing, as what it drew could not be drawn again: the nodes below then keep
    /// copies of their own.
    bool keptNothing = false;
};

void DrawnCopyDeleter::operator()(DrawnCopy* copy) const {
    delete copy;
}

namespace {

/// Leaves the node's copy holding nothing, and tells the node so.
void letCopyGo(Node& node, DrawnCopy& copy) {
    copy.recordedAt = 0;
    node.noteCopyKept(false);
}

/// Whether a weak reference holds the very thing that a strong one does, or both hold nothing.
template <class T, class U>
bool isSame(const std::weak_ptr<T>& held, const std::shared_ptr<U>& seen) {
    return !held.owner_before(seen) && !seen.owner_before(held) && held.expired() == (seen == nullptr);
}

/// Whether a quad drawn after one batch or the other would join it alike.
bool isSameKind(const DrawList::Batch& one, const DrawList::Batch& look) {
    return one.blend == look.blend && one.scissor == look.scissor && one.stencil == look.stencil &&
           one.stencilLevel == look.stencilLevel && one.alphaThreshold == look.alphaThreshold &&
           one.clearsTarget == look.clearsTarget;
}

bool isSameKind(const DrawList::Batch& one, const DrawnCopy::Batch& kept) {
    return isSame(kept.target, one.target) && isSame(kept.texture, one.texture) && isSame(kept.shader, one.shader) &&
           isSameKind(one, kept.look);
}

/// The same kind of batch, and as many quads.
bool isSameBatch(const DrawList::Batch& one, const DrawnCopy::Batch& kept) {
    return isSameKind(one, kept) && one.quadCount == kept.look.quadCount;
}

}  // namespace

Renderer::Picture::Batch Renderer::Picture::Batch::of(const DrawList::Batch& batch) {
    DrawList::Batch look = batch;
    look.target = look.texture = nullptr;
    look.shader = nullptr;
    return {batch.target, batch.texture, batch.shader, std::move(look)};
}

Renderer::Renderer() {
    // One made where another was is a renderer of its own.
    static std::uint64_t renderers = 0;
    serial_ = ++renderers;
}
Renderer::~Renderer() = default;

Renderer::NodeScope::NodeScope(Renderer& renderer, const Affine& toParent, float opacity, bool showsWhole)
    : Scope(renderer) {
    renderer.state_.showsWhole = showsWhole;
    glm::mat3& m = renderer.state_.toPixels;
    m[2] += m[0] * toParent.tx + m[1] * toParent.ty;
    const glm::vec3 xAxis = m[0] * toParent.a + m[1] * toParent.b;
    m[1] = m[0] * toParent.c + m[1] * toParent.d;
    m[0] = xAxis;
    renderer.state_.alpha *= opacity;
}

void Renderer::record(Director& director) {
    atlas_.collect();
    surfacesWanted_.clear();
    Label::prepareSome(*this);
    // Before the drawing, so that the loaders decode a new screen's pictures beside it; the drawing takes over
    // those that no loader has started on.
    Node* const scene = director.runningScene();
    if (scene && (scene != lookedAtScene_.get() || scene->children().size() != lookedAtLayers_)) {
        lookAhead(director);
        lookedAtScene_ = scene;
        lookedAtLayers_ = scene->children().size();
    }
    begin(director);
    // What changes while the scene draws counts as changed after the copies that it keeps.
    Node::advanceDrawingTime();
    copiedQuads_ = 0;
    keptQuads_ = 0;
    isFleeting_ = false;
    isKeptAbove_ = false;
    director.draw(*this);
    lastDrawnAt_ = Node::drawingTime();
    Node::advanceDrawingTime();
    // Pixels that are still to reach a surface change the picture too.
    const auto awaitsPixels = [](const DrawList::Batch& batch) {
        return (batch.texture && !batch.texture->uploads.empty()) || (batch.target && !batch.target->uploads.empty());
    };
    changed_ = !drawsAlike(list_, picture_) || std::ranges::any_of(list_.batches, awaitsPixels);
}

void Renderer::lookAhead(Director& director) {
    std::swap(list_, lookAheadList_);
    lookingAhead_ = true;
    begin(director);
    director.draw(*this);
    lookingAhead_ = false;
    std::swap(list_, lookAheadList_);
}

void Renderer::begin(Director& director) {
    list_.vertices.clear();
    list_.batches.clear();
    covers_.clear();
    isCut_ = false;
    list_.usesStencil = false;
    list_.screen = {pixelEdge(director.frameSize().width), pixelEdge(director.frameSize().height)};
    list_.background = director.edgeColor();

    const Rect viewport = director.viewport();
    const float scale = viewport.height / director.designSize().height;
    worldPixelsPerPoint_ = scale;
    eyeDistance_ = director.eyeDistance() * scale;
    pass_ = {};
    state_ = {.toPixels = toMatrix({scale, 0, 0, scale, viewport.x, viewport.y}),
              .clip = {0, 0, list_.screen.width, list_.screen.height},
              .vanishingPoint = viewport.center()};
    clipTo(Rect::of({}, director.designSize()));
}

bool Renderer::submit() {
    if (!device_) device_ = std::make_unique<GlDevice>();
    // Apart from the first drawing from them, and in a frame no more of them than a page of the atlas has pixels.
    int64_t budget = int64_t{Atlas::kPageSide} * Atlas::kPageSide;
    for (const std::shared_ptr<Surface>& surface : surfacesWanted_) {
        const int64_t pixels = int64_t{surface->size.width} * surface->size.height;
        if (pixels > budget && surface != surfacesWanted_.front()) break;
        device_->make(surface);
        budget -= pixels;
    }
    if (!changed_) return false;
    if (!isCut_) {
        // The picture is known by the list as recorded, which tells alone what the cut leaves.
        picture_.screen = list_.screen;
        picture_.background = list_.background;
        picture_.usesStencil = list_.usesStencil;
        picture_.vertices.assign(list_.vertices.begin(), list_.vertices.end());
        picture_.batches.clear();
        for (const DrawList::Batch& batch : list_.batches) picture_.batches.push_back(Picture::Batch::of(batch));
        covers_.cutHidden(list_);
        movePlainQuadsBack();
        covers_.foldVeils(list_);
        isCut_ = true;
    }
    device_->draw(list_);
    changed_ = false;
    return true;
}

bool Renderer::drawsAlike(const DrawList& list, const Picture& picture) {
    if (list.screen != picture.screen || list.background != picture.background ||
        list.usesStencil != picture.usesStencil || list.batches.size() != picture.batches.size() ||
        list.vertices.size() != picture.vertices.size()) {
        return false;
    }
    // A surface that has gone since is not one that the list holds.
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        if (!isSameBatch(list.batches[index], picture.batches[index])) return false;
    }
    static_assert(sizeof(DrawList::Vertex) == 6 * 4, "a vertex has no padding to compare");
    if (list.vertices.empty() || std::memcmp(list.vertices.data(), picture.vertices.data(),
                                             list.vertices.size() * sizeof(DrawList::Vertex)) == 0) {
        return true;
    }
    // A slow gauge or a value recomputed with other rounding moves its corners by far less than a pixel a frame.
    // Weighed against the picture on the screen, not the last frame's, such drift shows once it has added up.
    // What drifts is mostly a shape or two: the rest, batch by batch and corner by corner, is as it was.
    const auto isAsItWas = [&](std::size_t from, std::size_t to) {
        return std::memcmp(&list.vertices[from], &picture.vertices[from], (to - from) * sizeof(DrawList::Vertex)) == 0;
    };
    std::size_t vertex = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const std::size_t end = vertex + static_cast<std::size_t>(batch.quadCount) * 4;
        if (isAsItWas(vertex, end)) {
            vertex = end;
            continue;
        }
        const PixelSize texels = batch.texture ? batch.texture->size : PixelSize{};
        const float uShift = kUnseenShift / static_cast<float>(std::max(texels.width, 1));
        const float vShift = kUnseenShift / static_cast<float>(std::max(texels.height, 1));
        for (; vertex < end; ++vertex) {
            if (isAsItWas(vertex, vertex + 1)) continue;
            const DrawList::Vertex& now = list.vertices[vertex];
            const DrawList::Vertex& seen = picture.vertices[vertex];
            const float pixelShift = kUnseenShift * std::abs(now.w);
            if (now.color != seen.color || now.w != seen.w || !(std::abs(now.x - seen.x) <= pixelShift) ||
                !(std::abs(now.y - seen.y) <= pixelShift) || !(std::abs(now.u - seen.u) <= uShift) ||
                !(std::abs(now.v - seen.v) <= vShift)) {
                return false;
            }
        }
    }
    return true;
}

void Renderer::drawWhole(Director& director) {
    do {
        record(director);
        // Pictures drawn for the first time, or at a finer size, wait for the loaders here.
        while (ImageLoader::shared().waitUntilIdle()) record(director);
        submit();
    } while (!isWhole());
}

void Renderer::forgetPicture() {
    picture_.screen = {};
    picture_.vertices.clear();
    picture_.batches.clear();
    changed_ = true;
}

Image Renderer::readPixels() const {
    if (!device_) return {};
    // Blend modes may leave any alpha behind, but the screen shows none.
    Image image = device_->readPixels(list_.screen);
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

FrameStats Renderer::stats() const {
    FrameStats stats{
        .quads = static_cast<int>(list_.vertices.size() / 4), .copiedQuads = copiedQuads_, .keptQuads = keptQuads_};
    auto corner = list_.vertices.begin();
    for (const DrawList::Batch& batch : list_.batches) {
        if (batch.quadCount > 0) ++stats.drawCalls;
        if (batch.blend == kBlendReplace) stats.unblendedQuads += batch.quadCount;
        for (int quad = 0; quad < batch.quadCount; ++quad, corner += 4) {
            if (batch.target || batch.stencil != DrawList::Stencil::Test) continue;
            Vec2 low{kFarPixel, kFarPixel};
            Vec2 high{-kFarPixel, -kFarPixel};
            for (auto at = corner; at != corner + 4; ++at) {
                const Vec2 pixel = at->w > 0 ? Vec2{at->x / at->w, at->y / at->w} : Vec2{};
                low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
                high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
            }
            const PixelBox box =
                PixelBox{pixelEdge(low.x), pixelEdge(low.y), pixelEdge(high.x), pixelEdge(high.y)}.intersected(
                    batch.scissor);
            stats.pixels += box.area();
        }
    }
    return stats;
}

void Renderer::drawImage(const Rect& rect, const Rect& source, Rgba color, const Paint& paint) {
    const ImagePart part{rect, source};
    drawImageParts({&part, 1}, color, paint);
}

void Renderer::drawImageParts(std::span<const ImagePart> parts, Rgba color, const Paint& paint) {
    if (isBlank()) return;
    // Asked for once the first part shows: all of them share the picture, its detail and the colour.
    const Region* region = nullptr;
    std::array<uint8_t, 4> shaded{};
    const bool isMasked = isMasking();
    const bool mayTrim = keepsWhatClearLiesOver(paint.blend) && !paint.shader && !isMasked;
    const bool mayBePlain = !paint.shader && !isMasked;
    // Nothing that the parts do changes the space or the clip.
    const bool isFlat = isUprightAndFlat(state_.toPixels);
    // Turned, a union's edges are reckoned from other sums than its pieces' edges, and its rim may take or leave a
    // pixel that theirs did not.
    const bool mayJoin = mayBePlain && isFlat;
    const UprightMap map(state_.toPixels);
    const PixelBox clip = state_.clip;
    // Taken in where it is used: a call for each part would cost more than the reckoning.
    const auto place = [&](const Rect& shape, Quad& quad) __attribute__((always_inline)) {
        return isFlat ? placeUpright(map, shape, quad) : project(cornersOf(shape), quad);
    };
    JoinedPieces joined;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index < kJoinedPieces && joined.test(index)) continue;
        ImagePart piece = parts[index];
        Quad& quad = list_.vertices.nextQuad();
        PixelBox bounds = place(piece.rect, quad);
        PixelBox shown = bounds.intersected(clip);
        if (shown.isEmpty()) continue;
        if (!region) {
            region = &regionOf(paint);
            if (!drawsNow(*region)) return;
            shaded = shade(color);
        }
        if (mayJoin && joinSolidPieces(parts, index, region->solid, piece, joined)) {
            bounds = place(piece.rect, quad);
            shown = bounds.intersected(clip);
        }
        const Rect& rect = piece.rect;
        Rect shape = rect;
        Rect part = piece.source;
        PixelBox seen = shown;
        // What only clear pixels would cover is left alone, where that saves enough to be worth the reckoning.
        if (mayTrim && shown.area() >= kTrimmedArea) {
            if (!trimTo(shape, part, region->drawn) || !trimOutOf(shape, part, region->clear)) continue;
            if (shape != rect) {
                bounds = place(shape, quad);
                seen = bounds.intersected(clip);
                if (seen.isEmpty()) continue;
            }
        }
        const bool isSolid = isWithin(part, region->solid[0]) || isWithin(part, region->solid[1]);
        const Region* white = nullptr;
        if (mayBePlain && seen.area() >= kLargePlainArea && isSolid) {
            white = &atlas_.white(region->surface);
            if (white->surface != region->surface) white = nullptr;
        }
        if (white) {
            // All that it shows is of one colour: plain colour through its page's white, which may then join a
            // call that samples nothing.
            mapCorners(quad, white->left, white->top, white->left, white->top);
            std::array<uint8_t, 4> tinted{};
            for (std::size_t channel = 0; channel < 4; ++channel) {
                tinted[channel] = timesFraction(shaded[channel], region->solidColour[channel]);
            }
            quad[0].color = quad[1].color = quad[2].color = quad[3].color = tinted;
        } else {
            mapCorners(quad, region->u(part.x), region->v(part.y), region->u(part.right()), region->v(part.top()));
            quad[0].color = quad[1].color = quad[2].color = quad[3].color = shaded;
        }
        // The part of it that shows the image's opaque centre hides what lies beneath.
        Quad opaquePart;
        const Quad* cover = nullptr;
        if (paint.blend == kBlendNormal && shaded[3] == 255 && Covers::mayHide(shown)) {
            Rect coverShape = shape;
            Rect coverPart = part;
            // One opaque colour is opaque all over, though the opaque centre may not reach all of it.
            if ((isSolid && region->solidColour[3] == 255) || trimTo(coverShape, coverPart, region->opaque)) {
                place(coverShape, opaquePart);
                cover = &opaquePart;
            }
        }
        append(quad, bounds, region->surface, blendFor(quad, bounds, *region, paint), paint.shader, cover);
    }
}

Blend Renderer::blendFor(const Quad& quad, const PixelBox& bounds, const Region& region, const Paint& paint) const {
    if (!region.isOpaque || paint.blend != kBlendNormal || paint.shader || isMasking()) return paint.blend;
    if (!std::ranges::all_of(quad, [](const auto& vertex) { return vertex.color[3] == 255; })) return paint.blend;
    const PixelBox shown = bounds.intersected(state_.clip);
    return shown.area() >= kLargeImageArea ? kBlendReplace : paint.blend;
}

void Renderer::drawRegions(Vec2 offset, std::span<const Region> pages, std::span<const PagePiece> pieces, Rgba color) {
    // The colour once for all, and each page's texture asked for once: a text's glyphs share a page or two.
    const std::array<uint8_t, 4> shaded = shade(color);
    std::size_t asked = pages.size();
    bool isDrawable = false;
    // The page whose batch took the last glyph under this clip: the glyphs after it on that page join it as they come.
    const Surface* continued = nullptr;
    // Nothing that the glyphs do changes the space or the clip.
    const bool isFlat = isUprightAndFlat(state_.toPixels);
    const UprightMap map(state_.toPixels);
    const PixelBox clip = state_.clip;
    for (const PagePiece& piece : pieces) {
        const Rect& rect = piece.rect;
        Quad& quad = list_.vertices.nextQuad();
        const Rect shape{offset.x + rect.x, offset.y + rect.y, rect.width, rect.height};
        const PixelBox bounds = isFlat ? placeUpright(map, shape, quad) : project(cornersOf(shape), quad);
        if (bounds.intersected(clip).isEmpty()) continue;
        const Region& page = pages[piece.page];
        if (piece.page != asked) {
            asked = piece.page;
            isDrawable = drawsNow(page);
        }
        if (!isDrawable) continue;
        mapCorners(quad, piece.left, piece.top, piece.right, piece.bottom);
        quad[0].color = quad[1].color = quad[2].color = quad[3].color = shaded;
        if (continued && page.surface == continued && list_.batches.back().quadCount < DrawList::kMaxQuadsPerBatch) {
            ++list_.batches.back().quadCount;
            list_.vertices.addNextQuad();
            continue;
        }
        const std::size_t before = list_.vertices.size();
        append(quad, bounds, page.surface, kBlendNormal, nullptr);
        // A mask's glyphs widen its bounds one by one.
        const bool isTaken = list_.vertices.size() > before && pass_.stencil != DrawList::Stencil::Raise &&
                             list_.batches.back().scissor == clip;
        continued = isTaken ? page.surface : nullptr;
    }
}

void Renderer::drawQuad(const std::array<Corner, 4>& corners, const Paint& paint) {
    Quad& quad = list_.vertices.nextQuad();
    const PixelBox bounds =
        project({corners[0].position, corners[1].position, corners[2].position, corners[3].position}, quad);
    if (isBlank() || bounds.intersected(state_.clip).isEmpty()) return;
    const Region& region = regionOf(paint);
    if (!drawsNow(region)) return;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].u = region.u(corners[i].uv.x);
        quad[i].v = region.v(corners[i].uv.y);
        // Most shapes are of one colour, which is shaded once.
        quad[i].color = i > 0 && corners[i].color == corners[i - 1].color ? quad[i - 1].color : shade(corners[i].color);
    }
    const PixelBox shown = bounds.intersected(state_.clip);
    const bool isLargeAndPlain = !paint.texture && pass_.alphaThreshold >= 1 && shown.area() >= kLargeQuadArea;
    if (paint.texture) return append(quad, bounds, region.surface, blendFor(quad, bounds, region, paint), paint.shader);
    const bool isOpaque = paint.blend == kBlendNormal &&
                          std::ranges::all_of(quad, [](const auto& vertex) { return vertex.color[3] == 255; });
    const Quad* const cover = isOpaque ? &quad : nullptr;
    if (!isLargeAndPlain) return append(quad, bounds, region.surface, paint.blend, paint.shader, cover);

    append(quad, bounds, nullptr, isOpaque ? kBlendReplace : paint.blend, nullptr, cover);
}

void Renderer::fillRect(const Rect& rect, Rgba color, Blend blend) {
    if (color.a == 0 && blend == kBlendNormal && !isMasking()) return;
    const auto at = cornersOf(snapped(rect));
    drawQuad({{{at[0], color}, {at[1], color}, {at[2], color}, {at[3], color}}}, {.blend = blend});
}

Renderer::Sight Renderer::sight(const Rect& rect) const {
    if (isBlank()) return Sight::None;
    const bool isEmpty = rect.isEmpty();
    if (state_.showsWhole && !isEmpty) return Sight::Whole;
    // Upright, as nearly every node is, two sums along each axis give the four corners' box.
    const glm::mat3& m = state_.toPixels;
    PixelBox box;
    if (isUprightAndFlat(m)) [[likely]] {
        const auto [left, bottom, right, top] = UprightMap(m).edges(rect);
        box = boxOf(left, bottom, right, top);
    } else {
        Quad quad;
        box = project(cornersOf(rect), quad);
    }
    const PixelBox& clip = state_.clip;
    if (!isEmpty && box.left >= clip.left && box.right <= clip.right && box.bottom >= clip.bottom &&
        box.top <= clip.top) {
        return Sight::Whole;
    }
    // Snapping to the pixel grid may move an edge by up to a pixel.
    const PixelBox reach{box.left - 1, box.bottom - 1, box.right + 1, box.top + 1};
    return reach.intersected(clip).isEmpty() ? Sight::None : Sight::Part;
}

Rect Renderer::shownArea() const {
    const glm::mat3& m = state_.toPixels;
    if (isBlank()) return {};
    if (m[0].z != 0 || m[1].z != 0 || m[2].z <= 0) return kEverywhere;
    const Affine toPixels{m[0].x / m[2].z, m[0].y / m[2].z, m[1].x / m[2].z,
                          m[1].y / m[2].z, m[2].x / m[2].z, m[2].y / m[2].z};
    const float determinant = toPixels.a * toPixels.d - toPixels.b * toPixels.c;
    if (!std::isnormal(determinant)) return kEverywhere;
    // A pixel more all round, as `shows` allows for snapping.
    const PixelBox& clip = state_.clip;
    const Rect pixels{static_cast<float>(clip.left - 2), static_cast<float>(clip.bottom - 2),
                      static_cast<float>(clip.right - clip.left + 4), static_cast<float>(clip.top - clip.bottom + 4)};
    return toPixels.inverse().apply(pixels);
}

float Renderer::pixelsPerPoint() const {
    const glm::mat3& m = state_.toPixels;
    const auto squared = [](const glm::vec3& axis) { return axis.x * axis.x + axis.y * axis.y; };
    if (m[0].z == 0 && m[1].z == 0) return std::sqrt(std::max(squared(m[0]), squared(m[1]))) / std::abs(m[2].z);
    const Vec2 origin = toPixel({0, 0});
    return std::max((toPixel({1, 0}) - origin).length(), (toPixel({0, 1}) - origin).length());
}

Vec2 Renderer::snapped(Vec2 point) const {
    if (!isUpright()) [[unlikely]] {
        return point;
    }
    const glm::mat3& m = state_.toPixels;
    // Without perspective, one sum along each axis: the same pixel as the whole projection.
    const Vec2 pixel = m[2].z == 1 ? Vec2{m[0].x * point.x + m[2].x, m[1].y * point.y + m[2].y} : toPixel(point);
    return {(pixelEdge(pixel.x) - m[2].x) / m[0].x, (pixelEdge(pixel.y) - m[2].y) / m[1].y};
}

Rect Renderer::snapped(const Rect& rect) const {
    if (!isUpright() || rect.isEmpty()) [[unlikely]] {
        return rect;
    }
    const Vec2 low = snapped(rect.origin());
    const Vec2 high = snapped(Vec2{rect.right(), rect.top()});
    // A hairline keeps one pixel, but what is scaled down to nothing does not.
    const auto atLeastHairline = [](float snappedLength, float length, float scale) {
        return length * std::abs(scale) < 0.3f ? snappedLength : std::max(snappedLength, 1 / std::abs(scale));
    };
    return {low.x, low.y, atLeastHairline(high.x - low.x, rect.width, state_.toPixels[0].x),
            atLeastHairline(high.y - low.y, rect.height, state_.toPixels[1].y)};
}

void Renderer::clipTo(const Rect& rect) {
    Quad quad;
    state_.clip = rect.isEmpty() ? PixelBox{} : state_.clip.intersected(project(cornersOf(rect), quad));
    state_.showsWhole = false;
}

void Renderer::setVanishingPoint(Vec2 point) {
    state_.vanishingPoint = toPixel(point);
}

void Renderer::orbit(Vec2 pivot, float angleZ, float angleX) {
    // Seen from the swung viewpoint, the plane is foreshortened along the swing, and its leading side comes nearer.
    const glm::vec3 swing(std::cos(toRadians(angleX)), std::sin(toRadians(angleX)), 0);
    const glm::vec3 distanceFromPivot(swing.x, swing.y, -(swing.x * pivot.x + swing.y * pivot.y));
    const glm::mat3 foreshorten =
        glm::mat3(1) + glm::outerProduct(swing, distanceFromPivot) * (std::cos(toRadians(angleZ)) - 1);
    const float nearness = std::sin(toRadians(angleZ)) * pixelsPerPoint() / eyeDistance_;
    const glm::vec3 eye(state_.vanishingPoint.x, state_.vanishingPoint.y, 1);
    state_.showsWhole = false;
    state_.toPixels = state_.toPixels * foreshorten - glm::outerProduct(eye, distanceFromPivot) * nearness;
}

void Renderer::drawMasked(float alphaThreshold, const std::function<void()>& mask,
                          const std::function<void()>& content) {
    if (isBlank()) return;
    drawsOnlyNow();
    // A mask that has a mask of its own counts whole.
    if (isMasking()) return content();
    const Pass outer = pass_;
    const Scope scope(*this);

    const float alpha = std::exchange(state_.alpha, 1.f);
    maskBounds_ = {};
    pass_ = {outer.target, DrawList::Stencil::Raise, outer.stencilLevel, alphaThreshold};
    mask();
    state_.alpha = alpha;
    state_.clip = maskBounds_;
    state_.showsWhole = false;

    if (!state_.clip.isEmpty()) {
        list_.usesStencil = true;
        pass_ = {outer.target, DrawList::Stencil::Test, static_cast<uint8_t>(outer.stencilLevel + 1)};
        content();

        pass_ = {outer.target, DrawList::Stencil::Lower, outer.stencilLevel};
        state_.toPixels = glm::mat3(1);
        fillRect({-kFarPixel / 4, -kFarPixel / 4, kFarPixel / 2, kFarPixel / 2}, {});
    }
    pass_ = outer;
}

void Renderer::drawInto(Texture& canvas, const std::function<void()>& content) {
    if (canvas.size().width <= 0 || canvas.size().height <= 0) return;
    drawsOnlyNow();
    const auto pixels = [this](float points) {
        return std::clamp(pixelEdge(points * worldPixelsPerPoint_), 1, Image::kMaxSide);
    };
    const PixelSize size{pixels(canvas.size().width), pixels(canvas.size().height)};
    const Pass outer = std::exchange(pass_, Pass{canvas.resizeCanvas(size)});
    const Scope scope(*this);
    state_ = {.toPixels = toMatrix({size.width / canvas.size().width, 0, 0, size.height / canvas.size().height}),
              .clip = {0, 0, size.width, size.height},
              .vanishingPoint = {size.width / 2.f, size.height / 2.f}};
    list_.batches.push_back({.target = pass_.target, .clearsTarget = true});
    content();
    pass_ = outer;
}

bool Renderer::isUpright() const {
    const glm::mat3& m = state_.toPixels;
    return m[0].y == 0 && m[1].x == 0 && m[0].z == 0 && m[1].z == 0 && m[0].x != 0 && m[1].y != 0;
}

Vec2 Renderer::toPixel(Vec2 point) const {
    const glm::vec3 pixel = state_.toPixels * glm::vec3(point.x, point.y, 1);
    return {pixel.x / pixel.z, pixel.y / pixel.z};
}

PixelBox Renderer::project(const std::array<Vec2, 4>& corners, Quad& quad) const {
    const glm::vec3 &xAxis = state_.toPixels[0], &yAxis = state_.toPixels[1], &origin = state_.toPixels[2];
    Vec2 low{kFarPixel, kFarPixel};
    Vec2 high{-kFarPixel, -kFarPixel};
    if (xAxis.z == 0 && yAxis.z == 0 && origin.z == 1) {
        // Without perspective, as nearly everything is drawn, each corner's w is 1: the same sums, fewer of them.
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto [x, y] = corners[i];
            DrawList::Vertex& vertex = quad[i];
            vertex.x = xAxis.x * x + yAxis.x * y + origin.x;
            vertex.y = xAxis.y * x + yAxis.y * y + origin.y;
            vertex.w = 1;
            low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
            high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
        }
        return {pixelEdge(low.x), pixelEdge(low.y), pixelEdge(high.x), pixelEdge(high.y)};
    }
    bool passesTheEye = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto [x, y] = corners[i];
        DrawList::Vertex& vertex = quad[i];
        vertex.x = xAxis.x * x + yAxis.x * y + origin.x;
        vertex.y = xAxis.y * x + yAxis.y * y + origin.y;
        vertex.w = xAxis.z * x + yAxis.z * y + origin.z;
        passesTheEye |= vertex.w <= 0;
        const Vec2 pixel = vertex.w == 1 ? Vec2{vertex.x, vertex.y} : Vec2{vertex.x, vertex.y} / vertex.w;
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    if (passesTheEye) std::tie(low, high) = std::pair(Vec2{-kFarPixel, -kFarPixel}, Vec2{kFarPixel, kFarPixel});
    return {pixelEdge(low.x), pixelEdge(low.y), pixelEdge(high.x), pixelEdge(high.y)};
}

const Region& Renderer::regionOf(const Paint& paint) {
    static const Region kNowhere;
    if (lookingAhead_) {
        // A shader samples the whole image at full size.
        const float detail =
            paint.shader ? std::numeric_limits<float>::infinity() : pixelsPerPoint() * paint.magnification;
        if (paint.texture) paint.texture->prefetch(detail);
        return kNowhere;
    }
    if (!paint.texture) {
        // Untextured, a shape's clear pixels would not be dropped from a mask.
        return atlas_.white(list_.batches.empty() ? nullptr : list_.batches.back().texture.get(),
                            pass_.alphaThreshold >= 1);
    }
    if (paint.shader) return paint.texture->soleRegion();
    const float detail = pixelsPerPoint() * paint.magnification;
    bool standsIn = false;
    const Region& region = paint.texture->region(atlas_, detail, standsIn);
    // A drawing that asks again finds the copy of its own size once it is decoded.
    if (standsIn) drawsOnlyNow();
    if (drawsNow(region) || !region.isPlaced()) return region;
    const Region* standIn = paint.texture->standIn(detail);
    return standIn ? *standIn : region;
}

Renderer::Keeping Renderer::startKeeping(Node& node) {
    Keeping keeping{.wasFleeting = isFleeting_,
                    .vertices = list_.vertices.size(),
                    .batches = list_.batches.size(),
                    .covers = covers_.size(),
                    .continuedFrom = list_.batches.empty() ? 0 : list_.batches.back().quadCount};
    isFleeting_ = false;
    keeping.wasKeptAbove = isKeptAbove_;
    if (!keepsCopies_ || isMasking()) return keeping;
    // What has changed since the last frame began to draw has no copy that fits, and will most likely change again
    // by the next: neither its copy is looked at nor a new one kept.
    if (node.drawingChangedAt() >= lastDrawnAt_) return keeping;
    auto& copy = node.drawnCopy();
    if (!copy) copy.reset(new DrawnCopy);
    // So too what its ancestors have moved, faded or clipped otherwise since its last visit: a copy of it, or of
    // anything below it, would be kept only to miss.
    const bool moved = copy->visitedUnder && *copy->visitedUnder != state_;
    copy->visitedUnder = state_;
    if (moved) {
        letCopyGo(node, *copy);
        return keeping;
    }
    const auto fits = [&] {
        const bool hasBatch = !list_.batches.empty();
        if (copy->owner != serial_ || copy->recordedAt <= node.drawingChangedAt() ||
            copy->recordedAt <= Node::drawingChangedEverywhereAt() || copy->state.toPixels != state_.toPixels ||
            copy->state.alpha != state_.alpha || copy->state.clip != state_.clip ||
            copy->state.vanishingPoint != state_.vanishingPoint || copy->state.showsWhole != state_.showsWhole ||
            !isSame(copy->target, pass_.target) || copy->stencil != pass_.stencil ||
            copy->stencilLevel != pass_.stencilLevel || copy->alphaThreshold != pass_.alphaThreshold ||
            copy->worldPixelsPerPoint != worldPixelsPerPoint_ || copy->eyeDistance != eyeDistance_ ||
            copy->hadBatch != hasBatch) {
            return false;
        }
        if (hasBatch && (!isSameKind(list_.batches.back(), copy->lastBatch) ||
                         list_.batches.back().quadCount + copy->quads >= DrawList::kMaxQuadsPerBatch)) {
            return false;
        }
        // Each surface that it draws from must still be there.
        copiedBatches_.clear();
        for (const DrawnCopy::Batch& kept : copy->batches) {
            DrawList::Batch& batch = copiedBatches_.emplace_back(kept.look);
            batch.target = kept.target.lock();
            batch.texture = kept.texture.lock();
            batch.shader = kept.shader.lock();
            if (!isSame(kept.target, batch.target) || !isSame(kept.texture, batch.texture) ||
                !isSame(kept.shader, batch.shader)) {
                return false;
            }
        }
        return true;
    };
    if (fits()) {
        copy->misses = 0;
        if constexpr (kChecksCopies) {
            keeping.checks = true;
            keeping.records = true;
            isKeptAbove_ = true;
            return keeping;
        }
        if (copy->continued > 0) list_.batches.back().quadCount += copy->continued;
        for (DrawList::Batch& batch : copiedBatches_) list_.batches.push_back(std::move(batch));
        covers_.addCopies(copy->covers, list_.vertices.size() / 4);
        list_.vertices.append(copy->vertices);
        copiedQuads_ += copy->quads;
        isFleeting_ = keeping.wasFleeting;
        keeping.isDrawn = true;
        return keeping;
    }
    letCopyGo(node, *copy);
    // The copy that an ancestor keeps holds this node's drawing; one of its own would only be needed once that
    // ancestor changes, and it is kept then.
    if (isKeptAbove_) return keeping;
    if (copy->resting > 0) {
        --copy->resting;
    } else if (copy->owner == serial_ && ++copy->misses >= DrawnCopy::kMissesToRest) {
        copy->misses = 0;
        copy->resting = DrawnCopy::kRestingVisits;
    } else {
        keeping.records = true;
        isKeptAbove_ = !copy->keptNothing;
    }
    return keeping;
}

void Renderer::endKeeping(Node& node, const Keeping& keeping) {
    const bool isFleeting = std::exchange(isFleeting_, keeping.wasFleeting || isFleeting_);
    isKeptAbove_ = keeping.wasKeptAbove;
    if (!keeping.records) return;
    DrawnCopy& copy = *node.drawnCopy();
    const bool hadBatch = keeping.batches > 0;
    const int continued = hadBatch ? list_.batches[keeping.batches - 1].quadCount - keeping.continuedFrom : 0;
    const std::span<const DrawList::Vertex> vertices{list_.vertices.begin() + keeping.vertices, list_.vertices.end()};
    const std::span<const DrawList::Batch> batches{list_.batches.begin() + static_cast<std::ptrdiff_t>(keeping.batches),
                                                   list_.batches.end()};
    if (keeping.checks) {
        std::vector<Covers::Cover> covers;
        covers_.copy(keeping.covers, keeping.vertices / 4, covers);
        const auto sameCover = [](const Covers::Cover& one, const Covers::Cover& other) {
            return one.index == other.index && one.pixels == other.pixels;
        };
        const bool isSame =
            !isFleeting && continued == copy.continued && std::ranges::equal(batches, copy.batches, isSameBatch) &&
            std::ranges::equal(covers, copy.covers, sameCover) && vertices.size() == copy.vertices.size() &&
            (vertices.empty() ||
             std::memcmp(vertices.data(), copy.vertices.data(), vertices.size() * sizeof(DrawList::Vertex)) == 0);
        if (!isSame)
            contentFault("{} drew otherwise than the copy kept of its drawing, with nothing changed", node.describe());
    }
    int quads = continued;
    for (const DrawList::Batch& batch : batches) quads += batch.quadCount;
    copy.keptNothing = isFleeting || (hadBatch && list_.batches[keeping.batches - 1].quadCount - continued + quads >=
                                                      DrawList::kMaxQuadsPerBatch);
    if (copy.keptNothing) {
        letCopyGo(node, copy);
        return;
    }
    node.noteCopyKept(true);
    copy.owner = serial_;
    copy.recordedAt = Node::drawingTime();
    copy.state = state_;
    copy.target = pass_.target;
    copy.stencil = pass_.stencil;
    copy.stencilLevel = pass_.stencilLevel;
    copy.alphaThreshold = pass_.alphaThreshold;
    copy.worldPixelsPerPoint = worldPixelsPerPoint_;
    copy.eyeDistance = eyeDistance_;
    copy.hadBatch = hadBatch;
    if (hadBatch) copy.lastBatch = Renderer::Picture::Batch::of(list_.batches[keeping.batches - 1]);
    copy.continued = continued;
    copy.batches.clear();
    for (const DrawList::Batch& batch : batches) copy.batches.push_back(Renderer::Picture::Batch::of(batch));
    copy.quads = quads;
    keptQuads_ += quads;
    copy.vertices.assign(vertices.begin(), vertices.end());
    covers_.copy(keeping.covers, keeping.vertices / 4, copy.covers);
}

bool Renderer::drawsNow(const Region& region) {
    if (region.isDrawable()) return true;
    drawsOnlyNow();
    if (!region.isPlaced()) return false;
    std::shared_ptr<Surface> surface = region.surface->shared_from_this();
    if (std::ranges::find(surfacesWanted_, surface) == surfacesWanted_.end()) surfacesWanted_.push_back(surface);
    return false;
}

void Renderer::append(Quad& quad, const PixelBox& bounds, Surface* surface, Blend blend,
                      const std::shared_ptr<const Shader>& shader, const Quad* cover) {
    if (blend == kBlendAdditive && !isMasking() && !shader) {
        // Premultiplied colour without alpha adds under the normal blend, and so shares its draw call.
        for (DrawList::Vertex& vertex : quad) vertex.color[3] = 0;
        blend = kBlendNormal;
    }
    // A quad of no colour at all leaves the normal blend's target as it was.
    // As one word: compared as an array, the colour costs a call for each corner of every quad.
    const auto isClear = [](const DrawList::Vertex& vertex) { return std::bit_cast<uint32_t>(vertex.color) == 0; };
    if (blend == kBlendNormal && !shader && !isMasking() && std::ranges::all_of(quad, isClear)) return;
    if (pass_.stencil == DrawList::Stencil::Raise) maskBounds_ = maskBounds_.united(bounds.intersected(state_.clip));

    if (!continuesBatch(bounds, surface, blend, shader.get())) {
        list_.batches.push_back({pass_.target, surface ? surface->shared_from_this() : nullptr, shader, blend,
                                 state_.clip, pass_.stencil, pass_.stencilLevel, pass_.alphaThreshold});
    }
    if (cover && !shader && !isMasking() && !pass_.target && pass_.stencilLevel == 0) {
        covers_.add(list_.vertices.size() / 4, *cover, state_.clip);
    }
    ++list_.batches.back().quadCount;
    list_.vertices.addNextQuad();
}

void Renderer::movePlainQuadsBack() {
    const std::vector<DrawList::Batch>& batches = list_.batches;
    const auto isOnScreenUnmasked = [](const DrawList::Batch& batch) {
        return pennant::isOnScreenUnmasked(batch) && batch.quadCount > 0;
    };
    const auto drawsColour = [&](const DrawList::Batch& batch) { return !batch.texture && isOnScreenUnmasked(batch); };
    // A picture drawn without blending, as a backdrop is, which opaque colour may follow in a call of its own.
    const auto drawsOpaquePicture = [&](const DrawList::Batch& batch) {
        return batch.texture && batch.blend == kBlendReplace && isOnScreenUnmasked(batch);
    };
    // Most lists have nothing that a quad could move into.
    const auto mayTakeColour = [&](const DrawList::Batch& batch) {
        return drawsColour(batch) || drawsOpaquePicture(batch);
    };
    if (std::ranges::none_of(batches, mayTakeColour)) return;

    // Where each batch's quads start, and the pixels that each quad may touch on the screen.
    touchedByQuads(list_, firstQuads_, quadPixels_);
    runPixels_.clear();
    for (std::size_t first = 0; first < quadPixels_.size(); first += kQuadsPerRun) {
        PixelBox run;
        for (std::size_t quad = first; quad < std::min(first + kQuadsPerRun, quadPixels_.size()); ++quad) {
            if (!quadPixels_[quad].isEmpty()) run = run.united(quadPixels_[quad]);
        }
        runPixels_.push_back(run);
    }

    // A batch's place is twice its index, and one more is a call of plain colour just after it.
    placeCounts_.assign(2 * batches.size(), 0);
    for (std::size_t index = 0; index < batches.size(); ++index) placeCounts_[2 * index] = batches[index].quadCount;
    moves_.clear();
    // Whether each corner of the quad samples the atlas's white on its batch's page: plain colour amid pictures.
    const auto isThroughWhite = [&](const DrawList::Batch& batch, const DrawList::Vertex* corners) {
        if (!batch.texture) return false;
        const Region& white = atlas_.white(batch.texture.get());
        return white.surface == batch.texture.get() &&
               std::all_of(corners, corners + 4, [&](const DrawList::Vertex& vertex) {
                   return vertex.u == white.left && vertex.v == white.top;
               });
    };
    const auto isAllOfHue = [](const DrawList::Vertex* corners, const DrawList::Vertex& hue) {
        return std::all_of(corners, corners + 4,
                           [&](const DrawList::Vertex& vertex) { return isSameHue(vertex, hue); });
    };
    for (std::size_t index = 1; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (!batch.texture || batch.blend != kBlendNormal || !isOnScreenUnmasked(batch)) continue;
        for (std::size_t quad = firstQuads_[index]; quad < firstQuads_[index + 1]; ++quad) {
            const PixelBox& pixels = quadPixels_[quad];
            const int64_t area = pixels.area();
            if (area < kLargePlainArea) continue;
            const DrawList::Vertex* const corner = &list_.vertices[quad * 4];
            if (!isThroughWhite(batch, corner)) continue;
            const bool isOpaque =
                std::all_of(corner, corner + 4, [](const DrawList::Vertex& vertex) { return vertex.color[3] == 255; });
            // The last batch before it that draws plain colour alike, or after which opaque colour may be drawn
            // without blending, within the same scissor; if nothing drawn after that batch and before the quad
            // touches its pixels.
            const auto destination = [&](std::size_t earlier) -> std::optional<std::size_t> {
                const DrawList::Batch& before = batches[earlier];
                if (before.scissor != batch.scissor) return std::nullopt;
                if (drawsColour(before) &&
                    (before.blend == kBlendNormal || (isOpaque && before.blend == kBlendReplace))) {
                    return 2 * earlier;
                }
                if (isOpaque && drawsOpaquePicture(before)) return 2 * earlier + 1;
                return std::nullopt;
            };
            std::optional<std::size_t> into;
            std::size_t earlier = index;
            while (earlier > 0 && !(into = destination(earlier - 1))) --earlier;
            if (!into || placeCounts_[*into] >= DrawList::kMaxQuadsPerBatch) continue;
            const bool isCallAfterBatch = *into % 2 == 1;
            const bool opensCall = isCallAfterBatch && placeCounts_[*into] == 0;
            if (opensCall && area < kLonePlainArea) continue;
            // Weighed against its most opaque corner: a clear one would pass for any colour.
            const DrawList::Vertex* const hue = std::max_element(
                corner, corner + 4, [](const auto& one, const auto& other) { return one.color[3] < other.color[3]; });
            // What is drawn in between may touch its pixels if it is plain colour of the same hue under the same
            // blend: the order of two such layers changes no pixel.
            const auto isInTheWay = [&](std::size_t other, std::size_t otherBatch) {
                if (quadPixels_[other].intersected(pixels).isEmpty()) return false;
                const DrawList::Batch& between = batches[otherBatch];
                if (between.blend != kBlendNormal || !isOnScreenUnmasked(between)) return true;
                const DrawList::Vertex* const otherCorner = &list_.vertices[other * 4];
                if (between.texture && !isThroughWhite(between, otherCorner)) return true;
                return !isAllOfHue(otherCorner, *hue);
            };
            const bool isEvenHue = hue->color[3] > 0 && isAllOfHue(corner, *hue);
            bool isInWay = false;
            for (std::size_t between = earlier; between <= index && !isInWay; ++between) {
                const std::size_t end = std::min(firstQuads_[between + 1], quad);
                for (std::size_t other = firstQuads_[between]; other < end; ++other) {
                    // Only what touches its pixels can be in its way.
                    if (other % kQuadsPerRun == 0 && other + kQuadsPerRun <= end &&
                        runPixels_[other / kQuadsPerRun].intersected(pixels).isEmpty()) {
                        other += kQuadsPerRun - 1;
                        continue;
                    }
                    if (isEvenHue ? isInTheWay(other, between) : !quadPixels_[other].intersected(pixels).isEmpty()) {
                        isInWay = true;
                        break;
                    }
                }
            }
            if (isInWay) continue;
            moves_.push_back({quad, *into});
            ++placeCounts_[*into];
            --placeCounts_[2 * index];
        }
    }
    if (moves_.empty()) return;

    // Each batch's own quads but those moved away, in runs; then those moved into it, and into the call after it.
    movedVertices_.clear();
    movedBatches_.clear();
    const auto copy = [&](std::size_t from, std::size_t to) {
        movedVertices_.insert(movedVertices_.end(), list_.vertices.begin() + static_cast<std::ptrdiff_t>(from * 4),
                              list_.vertices.begin() + static_cast<std::ptrdiff_t>(to * 4));
    };
    const auto copyMovedTo = [&](std::size_t place) {
        for (const auto& [quad, to] : moves_) {
            if (to == place) copy(quad, quad + 1);
        }
    };
    auto away = moves_.begin();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        std::size_t from = firstQuads_[index];
        for (; away != moves_.end() && away->first < firstQuads_[index + 1]; ++away) {
            copy(from, away->first);
            from = away->first + 1;
        }
        copy(from, firstQuads_[index + 1]);
        copyMovedTo(2 * index);
        movedBatches_.push_back(batches[index]);
        movedBatches_.back().quadCount = placeCounts_[2 * index];
        if (placeCounts_[2 * index + 1] == 0) continue;
        copyMovedTo(2 * index + 1);
        movedBatches_.push_back(
            {.blend = kBlendReplace, .scissor = batches[index].scissor, .quadCount = placeCounts_[2 * index + 1]});
    }
    list_.vertices.swap(movedVertices_);
    list_.batches.swap(movedBatches_);
    // The batches as they were would keep their surfaces, and the textures that the device holds for them, alive.
    movedBatches_.clear();
}

bool Renderer::continuesBatch(const PixelBox& bounds, const Surface* surface, Blend blend, const Shader* shader) const {
    if (list_.batches.empty()) return false;
    const DrawList::Batch& last = list_.batches.back();
    // Another scissor is as good as the right one if it cuts this quad alike.
    return last.texture.get() == surface && last.blend == blend && last.shader.get() == shader &&
           last.target == pass_.target && last.stencil == pass_.stencil && last.stencilLevel == pass_.stencilLevel &&
           last.alphaThreshold == pass_.alphaThreshold && last.quadCount < DrawList::kMaxQuadsPerBatch &&
           (last.scissor == state_.clip || bounds.intersected(last.scissor) == bounds.intersected(state_.clip));
}

}  // namespace pennant
