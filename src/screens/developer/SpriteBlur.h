#pragma once

#include <string>

#include "stage/Sprite.h"

namespace pennant {

/// A sprite drawn through the blur shader.
class SpriteBlur : public Sprite {
public:
    explicit SpriteBlur(std::string_view path);

    /// How far apart the samples lie, in pixels of this sprite's image or of another's; 1 at first.
    void setBlurSize(float size) { setBlurSize(size, *this); }
    void setBlurSize(float size, const Sprite& measuredOn);

private:
    std::string shaderSource_;
};

}  // namespace pennant
