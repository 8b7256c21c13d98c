/*
 * Builds a bar from three slices of one image, with the end caps at their own size and the middle
 * stretched between them. `show` and `hide` both stop running actions first, so a bar shown during
 * its fade does not vanish afterwards.
 */
#include "widget/QorScrollBar.h"

#include <algorithm>

#include "stage/Actions.h"
#include "stage/Opacity.h"
#include "stage/Sprite.h"

namespace pennant {

namespace {

constexpr const char* kImage = "common/scrollbar.png";
constexpr float kCap = 4;
constexpr float kFadeSeconds = 1;

}  // namespace

QorScrollBar::QorScrollBar(float length, bool horizontal) {
    // Anything shorter than two caps would give the middle a negative length.
    length = std::max(length, 2 * kCap);
    Size image;
    // Adds the image's rows from `row` on, stretched over `span` points from `start` along the bar.
    const auto addPiece = [&](float start, float span, auto rowsOf) {
        auto* piece = make<Sprite>(kImage);
        image = piece->size();
        // Asked for only now, because the rows depend on the image size that the sprite has just
        // supplied.
        const Rect rows = rowsOf();
        piece->setTextureRect(rows);
        if (rows.height > 0) piece->setScaleY(span / rows.height);
        // The quarter turn about the lower right corner lays the piece along x, rightwards from
        // `start`.
        piece->setAnchor(horizontal ? Vec2{1, 0} : Vec2{0, 0});
        piece->setRotation(horizontal ? 90 : 0);
        piece->setPosition(horizontal ? Vec2{start, 0} : Vec2{0, start});
        addChild(piece);
    };
    // Texture rows count from the image's top, so the first ones go to the far end.
    addPiece(length - kCap, kCap, [&] { return Rect{0, 0, image.width, kCap}; });
    addPiece(kCap, length - 2 * kCap, [&] { return Rect{0, kCap, image.width, image.height - 2 * kCap}; });
    addPiece(0, kCap, [&] { return Rect{0, image.height - kCap, image.width, kCap}; });

    setSize(horizontal ? Size{length, image.width} : Size{image.width, length});
    setAnchor(horizontal ? Vec2{0, 0} : Vec2{0, 1});
}

void QorScrollBar::show() {
    stopAllActions();
    setOpacity(kOpaque);
    setVisible(true);
}

void QorScrollBar::hide() {
    stopAllActions();
    runAction(actions::sequence(actions::eased(Ease::ExponentialIn, actions::fadeOut(kFadeSeconds)), actions::hide()));
}

}  // namespace pennant
