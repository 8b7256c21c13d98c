#pragma once

#include "stage/DrawNode.h"

namespace pennant {

/// Darkens the whole screen but for a rounded hole.
class Spotlight : public DrawNode {
public:
    /// An empty rectangle leaves no hole.
    void setHole(const Rect& hole, std::uint8_t darkness);
};

}  // namespace pennant
