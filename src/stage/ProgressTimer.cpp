/*
 * Draws part of another node's picture: a bar by clipping that node's own drawing to a rectangle,
 * a radial one by building a fan of triangles from a sprite's placement and texture. The setters
 * report a changed drawing only when a value differs, and draw picks the way by type. The action
 * animates it through setPercentage.
 */
#include "stage/ProgressTimer.h"

#include "stage/Changes.h"
#include "stage/Renderer.h"
#include "stage/Sprite.h"

namespace pennant {

ProgressTimer::ProgressTimer(Node* picture, ProgressType type) : type_(type) {
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
}

void ProgressTimer::setPicture(Node* picture) {
    if (picture_.get() != picture) drawingChanged();
    picture_ = picture;
    // The size is copied, not followed. Setting the same picture again takes up a size that has
    // changed since.
    setSize(picture ? picture->size() : Size{});
}

void ProgressTimer::setType(ProgressType type) {
    if (assignIfChanged(type_, type)) drawingChanged();
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0, as negative values do.
    if (assignIfChanged(percentage_, percentage > 0 ? std::min(percentage, 100.f) : 0.f)) drawingChanged();
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    if (assignIfChanged(midpoint_, midpoint)) drawingChanged();
}

void ProgressTimer::setChangeRate(Vec2 rate) {
    if (assignIfChanged(changeRate_, rate)) drawingChanged();
}

Rect ProgressTimer::drawnBounds() const {
    // The picture is drawn in this node's space, as if it were this node.
    return picture_ ? localBounds().united(picture_->drawnBounds()) : Rect{};
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!picture_ || percentage_ <= 0) return;
    type_ == ProgressType::Bar ? drawBar(renderer) : drawRadial(renderer);
}

void ProgressTimer::drawBar(Renderer& renderer) {
    const float done = percentage_ / 100;
    const Vec2 shown{mix(1.f, done, changeRate_.x), mix(1.f, done, changeRate_.y)};
    // Centres the shown length on the midpoint, then pushes it back inside the picture: a length
    // of 0.25 starts at 0.375 for a midpoint of 0.5, and at 0.75 for a midpoint of 1.
    const auto start = [](float midpoint, float length) {
        return std::max(0.f, std::min(midpoint - length / 2, 1 - length));
    };
    const Size whole = picture_->size();
    const Renderer::Scope scope(renderer);
    renderer.clipTo({start(midpoint_.x, shown.x) * whole.width, start(midpoint_.y, shown.y) * whole.height,
                     shown.x * whole.width, shown.y * whole.height});
    picture_->draw(renderer);
}

void ProgressTimer::drawRadial(Renderer& renderer) {
    const auto* sprite = dynamic_cast<const Sprite*>(picture_.get());
    if (!sprite || !sprite->texture()) return;
    const Sprite::Placement placed = sprite->placement();
    const auto cornerAt = [&](Vec2 fraction) {
        return Corner{{placed.rect.x + placed.rect.width * fraction.x, placed.rect.y + placed.rect.height * fraction.y},
                      Rgba::of(sprite->color()),
                      {placed.source.x + placed.source.width * fraction.x,
                       placed.source.y + placed.source.height * (1 - fraction.y)}};
    };
    const auto edgeAt = [&](float degrees) {
        // Clockwise from the top.
        const Vec2 ray{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // Dividing by twice the longer component stretches the ray to the border: 45 degrees gives
        // (0.5, 0.5) and so the top right corner, 90 degrees the middle of the right side.
        return cornerAt(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // Eighths of the turn end at the corners and the middles of the sides, so each is one triangle.
    constexpr float kEighth = 45;
    const float sweep = percentage_ * 3.6f;
    const Corner center = cornerAt({0.5f, 0.5f});
    // At 30 percent the sweep is 108 degrees, drawn as 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < sweep; from += kEighth) {
        // The centre given twice folds the quad into a triangle.
        renderer.drawQuad({center, edgeAt(from), edgeAt(std::min(from + kEighth, sweep)), center},
                          {sprite->texture().get(), sprite->blend(), placed.magnification});
    }
}

IntervalPtr actions::progressFromTo(float seconds, float from, float to) {
    return tween(seconds, [from, to](Node& node, float t) {
        // Does nothing on a node of another class.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercentage(mix(from, to, t));
    });
}

}  // namespace pennant
