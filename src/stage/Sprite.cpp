/*
 * Keeps a texture, the part of it to show and an optional fit, from which each draw works out its
 * quad anew. Setters report a changed drawing only when a value differs. Without a fit the node
 * takes the size of the shown part; with one it keeps its own, and placement fits the part into
 * it.
 */
#include "stage/Sprite.h"

#include "stage/Changes.h"
#include "stage/Renderer.h"
#include "stage/Texture.h"

namespace pennant {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view path) : Sprite() {
    setImage(path);
}

bool Sprite::setImage(std::string_view path) {
    const TexturePtr texture = TextureCache::GetInstance()->load(path);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

bool Sprite::trySetImage(std::string_view path) {
    // Asking find first keeps load, which reports the fault, from running for an image that cannot
    // be had.
    return TextureCache::GetInstance()->find(path) && setImage(path);
}

std::string Sprite::imagePath() const {
    return texture_ ? texture_->path() : std::string();
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    const Size size = texture ? texture->size() : Size{};
    // The single | makes both assignments run; || would leave the old size whenever the texture
    // changed.
    if (assignIfChanged(texture_, std::move(texture)) | assignIfChanged(textureSize_, size)) drawingChanged();
    setTextureRect(Rect::of({}, textureSize_));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (assignIfChanged(textureRect_, rect)) drawingChanged();
    // An animation that shows one part after another sets the same size each time.
    if (!fit_ && size() != rect.size()) setSize(rect.size());
}

void Sprite::setFitBox(Size box, Fit fit) {
    if (assignIfChanged(fit_, fit)) drawingChanged();
    if (size() != box) setSize(box);
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    if (assignIfChanged(flippedX_, horizontally) | assignIfChanged(flippedY_, vertically)) drawingChanged();
}

void Sprite::setBlend(Blend blend) {
    if (assignIfChanged(blend_, blend)) drawingChanged();
}

void Sprite::setShader(std::shared_ptr<const Shader> shader) {
    if (assignIfChanged(shader_, std::move(shader))) drawingChanged();
}

Sprite::Placement Sprite::placement() const {
    if (textureRect_.isEmpty() || localBounds().isEmpty()) return {};
    const auto centeredOn = [](const Rect& outer, float width, float height) {
        return Rect::of(outer.center() - Vec2{width, height} / 2, {width, height});
    };
    const Size whole = textureSize_;
    Rect rect = localBounds();
    // Beyond the image lie its neighbours in the atlas.
    Rect part = textureRect_.intersection(Rect::of({}, whole));
    // From here on the part and the whole image have sides above zero, so the divisions below
    // hold.
    if (part.isEmpty()) return {};

    const float across = rect.width / part.width;
    const float down = rect.height / part.height;
    // For a 50 by 50 part in a 100 by 50 box, across is 2 and down is 1. Contain takes 1 and
    // narrows the rectangle to 50 by 50; Cover takes 2 and crops the part to 50 by 25. Otherwise
    // the larger one only serves as the magnification.
    const float scale = fit_ == Fit::Contain ? std::min(across, down) : std::max(across, down);
    if (fit_ == Fit::Contain) rect = centeredOn(rect, part.width * scale, part.height * scale);
    if (fit_ == Fit::Cover) part = centeredOn(part, rect.width / scale, rect.height / scale);
    // A negative width from the right edge covers the same pixels, mirrored.
    if (flippedX_) part = {part.right(), part.y, -part.width, part.height};
    if (flippedY_) part = {part.x, part.top(), part.width, -part.height};
    return {rect,
            {part.x / whole.width, part.y / whole.height, part.width / whole.width, part.height / whole.height},
            scale};
}

void Sprite::draw(Renderer& renderer) {
    if (!texture_) return;
    texture_->fetchAhead();
    const auto [rect, source, magnification] = placement();
    renderer.drawImage(rect, source, Rgba::of(color()), {texture_.get(), blend_, magnification, shader_});
}

}  // namespace pennant
