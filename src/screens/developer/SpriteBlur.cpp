/*
 * Reads the blur shader's source once, when the sprite is made, and builds a new shader around it
 * whenever the blur size is set.
 */
#include "screens/developer/SpriteBlur.h"

#include "base/ContentFault.h"
#include "stage/FileSearch.h"
#include "stage/Texture.h"

namespace pennant {

namespace {

constexpr const char* kShaderFile = "packaging/common/images/example_Blur.fsh";

}  // namespace

SpriteBlur::SpriteBlur(std::string_view path)
    : Sprite(path), shaderSource_(FileSearch::GetInstance()->read(kShaderFile).value_or("")) {
    if (shaderSource_.empty()) contentFault("the shader {} is missing", kShaderFile);
    setBlurSize(1);
}

void SpriteBlur::setBlurSize(float size, const Sprite& measuredOn) {
    if (shaderSource_.empty() || !measuredOn.texture()) return;
    const auto [width, height] = measuredOn.texture()->pixelSize();
    // The step is a fraction of the texture: a size of 1 on an image of 200 by 100 pixels gives
    // 0.005 and 0.01.
    const std::vector step{size / static_cast<float>(width), size / static_cast<float>(height)};
    setShader(std::make_shared<Shader>(Shader{shaderSource_, {{"blurSize", step}, {"substract", {0, 0, 0, 0}}}}));
}

}  // namespace pennant
