#pragma once

#include <cstdint>

namespace pennant {

enum class BlendFactor : uint8_t { Zero, One, OneMinusSourceAlpha, OneMinusSourceColor, TargetColor, TargetAlpha };

/// How what is drawn mixes with what is there. All colours are premultiplied by their alpha by then.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor target = BlendFactor::OneMinusSourceAlpha;
    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendScreen{BlendFactor::One, BlendFactor::OneMinusSourceColor};
inline constexpr Blend kBlendMultiply{BlendFactor::TargetColor, BlendFactor::OneMinusSourceAlpha};
/// Overwrites the target, its alpha included.
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
/// Shows only as far as the target is opaque.
inline constexpr Blend kBlendInsideTarget{BlendFactor::TargetAlpha, BlendFactor::Zero};

}  // namespace pennant
