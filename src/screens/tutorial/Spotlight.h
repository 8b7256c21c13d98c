#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/DrawNode.h"
#include "widget/View.h"

namespace pennant {

/// Darkens the whole screen but for a rounded hole, the light.
class Spotlight : public DrawNode {
public:
    /// An empty light leaves no hole. The overlay sets it every frame; the shade is built again only when the hole,
    /// the darkness or the screen has changed.
    void setLight(const Rect& light, std::uint8_t darkness);

private:
    struct Shown {
        Rect hole;
        Size screen;
        Rgba shade;

        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
};

/// Draws the nodes that a light is about, each where it stands on the screen and in place of its drawing there, so
/// that a layer above the shade shows them whole, with all that reaches outside their rectangles, and once. They
/// keep their parents, their touches and their actions.
class LitNodes : public Node {
public:
    void setNodes(std::vector<View> nodes);

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

private:
    std::vector<View> nodes_;
};

/// The rectangles that cover the screen but for the hole, from the bottom up. Nothing is covered twice.
std::vector<Rect> coverAround(const Size& screen, const Rect& hole);

}  // namespace pennant
