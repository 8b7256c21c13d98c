#pragma once

#include <algorithm>

#include "stage/Geometry.h"

namespace pennant {

/// The largest size that a layout allows a node, each side with its own switch.
struct SizeLimit {
    bool limitsWidth = false;
    bool limitsHeight = false;
    float maxWidth = 0;
    float maxHeight = 0;

    Size applyTo(Size size) const {
        return {limitsWidth ? std::min(size.width, maxWidth) : size.width,
                limitsHeight ? std::min(size.height, maxHeight) : size.height};
    }
};

}  // namespace pennant
