#include "stage/Label.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Prefetch.h"
#include "base/Singleton.h"
#include "stage/Director.h"
#include "stage/Renderer.h"

namespace pennant {
namespace {

/// Larger type is magnified from this size.
constexpr float kMaxGlyphPixels = 256;
/// In larger type, nobody sees a glyph sit half a pixel off.
constexpr float kMaxSubpixelGlyphPixels = 28;

/// A scaling under way that holds its size for more frames than this, at none of the sizes that it passes to, has
/// stopped there.
constexpr int kTurningFrames = 4;

/// What a frame spares for text laid out ahead: so many glyph images asked for, which the fonts' loader makes before
/// the next frame, and so many glyphs looked up or placed. Counted rather than timed, so that every run of the game
/// prepares the same in the same frames. Texts that change while they show have as many images asked for apart.
constexpr int kAskedGlyphsPerFrame = 16;
constexpr int kPlacedGlyphsPerFrame = 240;
/// Texts yet to show are laid out ahead no more than this many a frame.
constexpr int kTextsLaidOutPerFrame = 4;
/// Enough for the text of several screens.
constexpr std::size_t kMostPrepared = 2000;

/// Labels on the screen that do not show yet, each with the scale that it would show at now; and labels that a
/// scaling will take to sizes whose glyph images only are made.
struct PreparedLabels : MySingleton<PreparedLabels> {
    struct Entry {
        Weak<Label> label;
        float pixelsPerPoint = 0;
        bool imagesOnly = false;
        /// A text that the label is yet to show, whose glyph images only are made, and its layout once it has one.
        std::optional<std::string> text;
        std::optional<TextLayout> layout;
        /// Sized by its place in a tree that is not on the stage yet.
        bool offStage = false;
    };
    std::deque<Entry> queue;
    /// Labels in trees yet to be put on the stage, which wait for those on it.
    std::deque<Entry> offStage;
    /// Glyph images asked for since the frame's drawing began, for texts that changed while they showed.
    int askedForChanges = 0;

    /// Queues the label's texts to come, but for empty ones and `shown`, for their glyph images to be made at the
    /// size given, or at the size that the label's place gives it once they come up if that is 0.
    void queueTexts(Label* label, float pixelsPerPoint, std::vector<std::string> texts, bool isOffStage,
                    std::string_view shown = {}) {
        std::deque<Entry>& into = isOffStage ? offStage : queue;
        for (std::string& text : texts) {
            if (text.empty() || text == shown || into.size() >= kMostPrepared) continue;
            into.push_back({.label = label,
                            .pixelsPerPoint = pixelsPerPoint,
                            .imagesOnly = true,
                            .text = std::move(text),
                            .offStage = isOffStage});
        }
    }
};

/// Rungs lie a doubling apart from the world's size. A size takes the rung above it unless it is within this much
/// of a doubling past the one below, which then serves, a little magnified.
constexpr float kRungReach = 0.3f;
/// Rungs made ahead for a scaling go no lower than this share of the world's size.
constexpr float kLowestRungShare = 0.25f;

/// While the scale is changing, a few sizes serve for all: a new one for every frame would flood the atlas.
float rungFor(float pixelsPerPoint, float world) {
    return world * std::exp2(std::ceil(std::log2(pixelsPerPoint / world) - kRungReach));
}

/// Calls `use(glyph, pixelSize, subpixelStep, pixel)` for each glyph of the layout drawn at that scale, with the
/// pixel, from the first glyph's pen, that its image is drawn from.
template <class Use>
void eachGlyph(const TextLayout& layout, float pixelsPerPoint, Use&& use) {
    const float pixelSize = layout.fontSize * pixelsPerPoint;
    const float steps = pixelSize <= kMaxSubpixelGlyphPixels ? Fonts::kSubpixelSteps : 1;
    const Vec2 origin = layout.glyphs.front().pen;
    for (const auto& [glyph, pen] : layout.glyphs) {
        const Vec2 exact = (pen - origin) * pixelsPerPoint;
        const float x = std::round(exact.x * steps) / steps;
        const float column = std::floor(x);
        const auto step = static_cast<int>((x - column) * Fonts::kSubpixelSteps);
        use(glyph, pixelSize, step, Vec2{column, std::round(exact.y)});
    }
}

/// Asks the fonts' loader for the layout's glyph images at that scale that are not made yet, while `mayAsk()` says it
/// may; whether all of them were made already.
template <class MayAsk>
bool askGlyphImages(const TextLayout& layout, float pixelsPerPoint, MayAsk&& mayAsk) {
    Fonts& fonts = *Fonts::GetInstance();
    bool isReady = true;
    eachGlyph(layout, pixelsPerPoint, [&](const Glyph& glyph, float pixelSize, int step, Vec2) {
        isReady = mayAsk() && fonts.askImage(glyph, pixelSize, step) && isReady;
    });
    return isReady;
}

/// The size that a label on the stage is drawn at where nothing turns it in depth; 0 for one off the stage, unless it
/// is `offStage`: then the size that its place in its tree gives it.
float pixelsPerPointAt(const Node& node, const Renderer& renderer, bool offStage = false) {
    if (!node.isRunning() && !offStage) return 0;
    const Affine toWorld = node.worldTransform();
    const float across = std::hypot(toWorld.a, toWorld.b);
    const float down = std::hypot(toWorld.c, toWorld.d);
    return std::max(across, down) * renderer.worldPixelsPerPoint();
}

}  // namespace

Label::Label() : Label({}, TextStyle{}) {}

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : Label(text, TextStyle{.font = fontNamed(font), .fontSize = fontSize}) {}

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    setAnchor({0.5f, 0.5f});
    invalidate();
}

void Label::setText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    const float shownAt = quadsPixelsPerPoint_;
    invalidate();
    if (shownAt > 0 && isRunning()) askImagesOfNewText(shownAt);
}

void Label::askImagesOfNewText(float pixelsPerPoint) {
    // A few a frame, as the drawing waits for them.
    if (text_.empty() || layout().glyphs.empty()) return;
    const Fonts& fonts = *Fonts::GetInstance();
    int& asked = PreparedLabels::GetInstance()->askedForChanges;
    const int before = fonts.imagesAsked();
    askGlyphImages(layout(), pixelsPerPoint,
                   [&] { return asked + fonts.imagesAsked() - before < kAskedGlyphsPerFrame; });
    asked += fonts.imagesAsked() - before;
}

void Label::setStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) invalidate();
}

// Each sets one part of the style; the same again, as a timeline's hold sets it, changes nothing.

void Label::setFont(std::string_view font) {
    TextStyle style = style_;
    style.font = fontNamed(font);
    setStyle(style);
}

void Label::setFontSize(float fontSize) {
    TextStyle style = style_;
    style.fontSize = fontSize;
    setStyle(style);
}

void Label::setSize(Size box) {
    TextStyle style = style_;
    style.box = box;
    setStyle(style);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    TextStyle style = style_;
    style.hAlign = horizontal;
    style.vAlign = vertical;
    setStyle(style);
}

void Label::setOverflow(Overflow overflow) {
    TextStyle style = style_;
    style.overflow = overflow;
    setStyle(style);
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_.emplace(text_, style_);
    return *layout_;
}

void Label::invalidate() {
    layout_.reset();
    quadsPixelsPerPoint_ = 0;
    drawingChanged();
    Node::setSize(style_.box.width > 0 && style_.box.height > 0 ? style_.box : layout().boxSize);
}

Rect Label::drawnBounds() const {
    if (text_.empty() || layout().glyphs.empty()) return {};
    const Rect& bounds = textBounds();
    const float overhang = layout().fontSize / 2;
    return {bounds.x - overhang, bounds.y - overhang, bounds.width + 2 * overhang, bounds.height + 2 * overhang};
}

void Label::draw(Renderer& renderer) {
    // Text is rasterised when it shows, at the size it shows at; what is yet to show has its glyphs made ahead.
    if (text_.empty() || layout().glyphs.empty() || !renderer.shows(drawnBounds())) return;
    // The glyphs and their pages are asked for while the size is chosen: a frame meets them out of the caches.
    constexpr std::size_t kMostLines = 8;
    const std::size_t glyphLines = (quads_.size() * sizeof(PagePiece) + kCacheLine - 1) / kCacheLine;
    fetchLines(quads_.data(), 0, std::min(glyphLines, kMostLines));
    if (!pages_.empty()) fetchLines(pages_.data(), 0, 1);
    if (renderer.isLookingAhead()) return prepare(renderer);

    prepareTexts(renderer);
    bool isScaling = false;
    const float pixelsPerPoint = choosePixelsPerPoint(renderer, isScaling);
    prepareScales(renderer, lastPixelsPerPoint_);
    // A size chosen for a scaling under way gives way to the exact one once the scale holds, which the next frame
    // may find: it draws the label again.
    bool drawsOtherwiseNext = isScaling;
    if (pixelsPerPoint > 0) {
        const bool atlasChanged = !quads_.empty() && !pages_.front().isPlaced();
        if (pixelsPerPoint != quadsPixelsPerPoint_ || atlasChanged) {
            drawsOtherwiseNext = !rasterize(renderer, pixelsPerPoint) || drawsOtherwiseNext;
        }
        const Vec2 origin = renderer.snapped(quadsPen_);
        renderer.drawRegions(origin, pages_, quads_, Rgba::of(color()));
    }
    if (drawsOtherwiseNext) drawingChanged();
}

float Label::mostPixelsPerPoint() const {
    return kMaxGlyphPixels / layout().fontSize;
}

float Label::choosePixelsPerPoint(const Renderer& renderer, bool& isScaling) {
    constexpr float kTolerance = 0.001f;
    const auto isAbout = [](float a, float b) { return std::abs(a - b) <= a * kTolerance; };
    const float most = mostPixelsPerPoint();
    float wanted = renderer.pixelsPerPoint();
    const float last = std::exchange(lastPixelsPerPoint_, wanted);
    // One that first shows at another size than it was laid out ahead at, or than a scaling started from, is being
    // scaled, as one drawn at another size last.
    const auto movedFrom = [&](float seen) { return seen != 0 && !isAbout(std::min(wanted, most), seen); };
    isScaling = last != 0 ? !isAbout(wanted, last) : movedFrom(quadsPixelsPerPoint_) || movedFrom(scalingFrom_);
    // A frame drawn again, as for a still, has not moved on since.
    const std::uint64_t frame = director().frameCount();
    if (!keySizes_.empty() && std::exchange(chosenInFrame_, frame) != frame) {
        const float now = std::min(wanted, most);
        const auto isAtKey = [&](float key) { return isAbout(now, key); };
        isScaling = isStillScaling(isScaling, std::ranges::any_of(keySizes_, isAtKey), isAtKey(keySizes_.back()));
    }
    if (isScaling) wanted = rungFor(wanted, renderer.worldPixelsPerPoint());
    wanted = std::min(wanted, most);
    return isAbout(wanted, quadsPixelsPerPoint_) ? quadsPixelsPerPoint_ : wanted;
}

bool Label::isStillScaling(bool isMoving, bool isAtKey, bool isAtRest) {
    if (isMoving) {
        hasMovedToRest_ = true;
        heldFrames_ = 0;
        return true;
    }
    // Held before it starts, or at a size that the scaling holds, it shows at that size. Held elsewhere once under
    // way, it is turning, as a scaling that overshoots does, unless it stays there.
    if (!hasMovedToRest_ || (isAtKey && !isAtRest)) return false;
    if (!isAtKey && heldFrames_++ < kTurningFrames) return true;
    keySizes_.clear();
    return false;
}

bool Label::rasterize(Renderer& renderer, float pixelsPerPoint) {
    Fonts& fonts = *Fonts::GetInstance();
    bool placedAll = true;
    quads_.clear();
    pages_.clear();
    quadsPixelsPerPoint_ = pixelsPerPoint;
    quadsPen_ = layout().glyphs.front().pen;
    eachGlyph(layout(), pixelsPerPoint, [&](const Glyph& glyph, float pixelSize, int step, Vec2 pixel) {
        const GlyphImage& image = fonts.image(glyph, pixelSize, step, renderer.atlas());
        const Region& region = image.region;
        if (!region.isPlaced()) {
            placedAll = false;
            return;
        }
        const auto isItsPage = [&](const Region& page) {
            return page.surface == region.surface && !page.owner.owner_before(region.owner) &&
                   !region.owner.owner_before(page.owner);
        };
        const auto page = static_cast<std::uint32_t>(std::ranges::find_if(pages_, isItsPage) - pages_.begin());
        if (page == pages_.size()) pages_.push_back(region);
        const Vec2 corner{pixel.x + image.left, pixel.y + image.top - image.height};
        const Size size{image.width / pixelsPerPoint, image.height / pixelsPerPoint};
        quads_.push_back(
            {Rect::of(corner / pixelsPerPoint, size), region.left, region.top, region.right, region.bottom, page});
    });
    return placedAll;
}

void Label::prepare(const Renderer& renderer) {
    // At the size it would show at now: what slides or fades in shows at that size.
    const float pixelsPerPoint = std::min(renderer.pixelsPerPoint(), mostPixelsPerPoint());
    auto& queue = PreparedLabels::GetInstance()->queue;
    if (pixelsPerPoint > 0 && quadsPixelsPerPoint_ == 0 && !awaitsLayout_ && queue.size() < kMostPrepared) {
        awaitsLayout_ = true;
        queue.push_back({this, pixelsPerPoint});
    }
    prepareScales(renderer, renderer.pixelsPerPoint());
    prepareTexts(renderer);
}

void Label::expectTexts(std::vector<std::string> texts) {
    if (!text_.empty() && !layout().glyphs.empty()) {
        expectedTexts_ = std::move(texts);
        // They are queued by its next drawing.
        drawingChanged();
        return;
    }
    // One that shows nothing is neither drawn nor looked at: its texts are made ahead at the size that its place
    // gives it then.
    PreparedLabels::GetInstance()->queueTexts(this, 0, std::move(texts), false);
}

void Label::expectShowing(std::vector<std::string> texts) {
    PreparedLabels::GetInstance()->queueTexts(this, 0, std::move(texts), true);
}

void Label::prepareTexts(const Renderer& renderer) {
    if (expectedTexts_.empty()) return;
    std::vector<std::string> texts = std::exchange(expectedTexts_, {});
    // At the size it shows at now, as a new text would be drawn if nothing scales it meanwhile.
    const float pixelsPerPoint = renderer.pixelsPerPoint();
    if (!(pixelsPerPoint > 0)) return;
    PreparedLabels::GetInstance()->queueTexts(this, pixelsPerPoint, std::move(texts), false, text_);
}

void Label::expectScales(Node& node, std::vector<float> factors) {
    for (Node* child : node.children()) expectScales(*child, factors);
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->expectedScales_ = std::move(factors);
        // Its next drawing takes them up.
        label->drawingChanged();
    }
}

void Label::prepareScales(const Renderer& renderer, float pixelsPerPoint) {
    if (expectedScales_.empty()) return;
    const std::vector<float> factors = std::exchange(expectedScales_, {});
    if (!(pixelsPerPoint > 0)) return;
    // Every rung that the scaling passes, not far below the world's, and the size where it rests.
    const float world = renderer.worldPixelsPerPoint();
    float low = pixelsPerPoint;
    float high = pixelsPerPoint;
    for (const float factor : factors) {
        low = std::min(low, pixelsPerPoint * factor);
        high = std::max(high, pixelsPerPoint * factor);
    }
    std::vector<float> sizes;
    // The top rung, with room for the rounding of the doublings that reach it.
    const float top = rungFor(high, world) * 1.01f;
    for (float rung = rungFor(std::max(low, world * kLowestRungShare), world); rung <= top; rung *= 2) {
        sizes.push_back(rung);
    }
    const float most = mostPixelsPerPoint();
    scalingFrom_ = std::min(pixelsPerPoint, most);
    keySizes_.clear();
    for (const float factor : factors) keySizes_.push_back(std::min(pixelsPerPoint * factor, most));
    hasMovedToRest_ = false;
    heldFrames_ = 0;
    sizes.push_back(keySizes_.back());
    auto& queue = PreparedLabels::GetInstance()->queue;
    for (const float size : sizes) {
        if (size > 0 && queue.size() < kMostPrepared) queue.push_back({this, std::min(size, most), true});
    }
}

void Label::prepareSome(Renderer& renderer) {
    PreparedLabels& prepared = *PreparedLabels::GetInstance();
    Fonts& fonts = *Fonts::GetInstance();
    fonts.takeImagesMadeAhead(renderer.atlas());
    prepared.askedForChanges = 0;
    const int askedBefore = fonts.imagesAsked();
    int placed = 0;
    int laidOut = 0;
    const auto askedAll = [&] { return fonts.imagesAsked() - askedBefore >= kAskedGlyphsPerFrame; };
    // Only the asking for images stops it halfway, so that a long text gets done too.
    const auto askImages = [&](const TextLayout& layout, float pixelsPerPoint) {
        return askGlyphImages(layout, pixelsPerPoint, [&] { return !askedAll(); });
    };
    enum class Step : uint8_t { Done, Waits, Stops };
    const auto prepareEntry = [&](PreparedLabels::Entry& entry) {
        Label* label = entry.label.get();
        if (entry.text) {
            if (!label) return Step::Done;
            if (!entry.layout) {
                if (laidOut++ == kTextsLaidOutPerFrame) return Step::Stops;
                entry.layout.emplace(*entry.text, label->style_);
            }
            const TextLayout& layout = *entry.layout;
            if (entry.pixelsPerPoint == 0) entry.pixelsPerPoint = pixelsPerPointAt(*label, renderer, entry.offStage);
            if (layout.glyphs.empty() || !(entry.pixelsPerPoint > 0)) return Step::Done;
            if (!askImages(layout, std::min(entry.pixelsPerPoint, kMaxGlyphPixels / layout.fontSize)))
                return Step::Waits;
            placed += static_cast<int>(layout.glyphs.size());
            return Step::Done;
        }
        const float pixelsPerPoint = entry.pixelsPerPoint;
        const bool imagesOnly = entry.imagesOnly;
        // One drawn meanwhile, or emptied since, is done or left to its drawing.
        if (!label || (!imagesOnly && label->quadsPixelsPerPoint_ != 0) || label->text_.empty() ||
            label->layout().glyphs.empty()) {
            if (label && !imagesOnly) label->awaitsLayout_ = false;
            return Step::Done;
        }
        // Its glyph images first, a few a frame, and then its quads from them at once.
        if (!askImages(label->layout(), pixelsPerPoint)) return Step::Waits;
        if (imagesOnly) {
            placed += static_cast<int>(label->layout().glyphs.size());
            return Step::Done;
        }
        label->awaitsLayout_ = false;
        label->rasterize(renderer, pixelsPerPoint);
        label->drawingChanged();
        placed += static_cast<int>(label->quads_.size());
        return Step::Done;
    };
    for (std::deque<PreparedLabels::Entry>* pending : {&prepared.queue, &prepared.offStage}) {
        auto& queue = *pending;
        // What waits for its images keeps its place, and those after it ask for theirs meanwhile.
        std::size_t kept = 0;
        std::size_t at = 0;
        for (; at < queue.size() && !askedAll() && placed < kPlacedGlyphsPerFrame; ++at) {
            const Step step = prepareEntry(queue[at]);
            if (step == Step::Stops) break;
            if (step == Step::Waits && kept++ != at) queue[kept - 1] = std::move(queue[at]);
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.begin() + static_cast<std::ptrdiff_t>(at));
        if (!queue.empty()) return;
    }
}

}  // namespace pennant
