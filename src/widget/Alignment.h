#pragma once

namespace pennant {

/// Where a flow layer or a composite label puts its content across its width.
enum class Alignment { Left, Center, Right };

/// The x at which something `width` wide starts in a space `room` wide.
constexpr float alignedX(Alignment alignment, float width, float room) {
    switch (alignment) {
        case Alignment::Left: return 0;
        case Alignment::Center: return (room - width) / 2;
        case Alignment::Right: return room - width;
    }
    return 0;
}

}  // namespace pennant
