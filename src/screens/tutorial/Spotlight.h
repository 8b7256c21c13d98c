#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "stage/DrawNode.h"
#include "widget/View.h"

namespace pennant {

/// Darkens the whole screen but for a rounded hole, the light, and for the nodes that it is about, which show whole
/// wherever they are when the shade is drawn.
class Spotlight : public DrawNode {
public:
    /// An empty light leaves no hole of its own.
    void setLight(const Rect& light, std::uint8_t darkness);
    void setShown(std::vector<View> nodes);

    void draw(Renderer& renderer) override;

private:
    void reshape();

    Rect light_;
    std::uint8_t darkness_ = 0;
    std::vector<View> shown_;
};

/// The rectangles that cover the screen but for the holes, from the bottom up and from left to right. Nothing is
/// covered twice.
std::vector<Rect> coverAround(const Size& screen, std::span<const Rect> holes);

/// The convex polygon without the rectangle, in convex pieces.
std::vector<std::vector<Vec2>> cutOut(const std::vector<Vec2>& polygon, const Rect& hole);

}  // namespace pennant
