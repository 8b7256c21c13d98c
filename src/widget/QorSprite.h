#pragma once

#include "stage/Sprite.h"

namespace pennant {

enum class BlendType { Normal, Additive, Screen, Multiply };

/// A sprite whose blending is chosen by name, and put back whenever it enters the stage.
class QorSprite : public Sprite {
public:
    /// An unknown type blends normally.
    void setBlendType(BlendType type);

    void onEnter() override;

private:
    BlendType blendType_ = BlendType::Normal;
};

}  // namespace pennant
