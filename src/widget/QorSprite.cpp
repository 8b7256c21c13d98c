/*
 * Picks the blend for a type from a table and keeps the type, so that `onEnter` can apply it
 * again.
 */
#include "widget/QorSprite.h"

#include <array>

namespace pennant {

void QorSprite::setBlendType(BlendType type) {
    // In the order of `BlendType`, whose value is the index.
    static constexpr std::array kBlends{kBlendNormal, kBlendAdditive, kBlendScreen, kBlendMultiply};
    blendType_ = type;
    const auto index = static_cast<std::size_t>(type);
    setBlend(index < kBlends.size() ? kBlends[index] : kBlendNormal);
}

void QorSprite::onEnter() {
    Sprite::onEnter();
    setBlendType(blendType_);
}

}  // namespace pennant
