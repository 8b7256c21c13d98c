#pragma once

#include "stage/Actions.h"
#include "stage/Node.h"

namespace pennant {

enum class ProgressType { Radial = 0, Bar = 1 };

/// Shows a percentage of another node's picture, usually a sprite's, even while that node is hidden.
/// It is as large as that node and anchored at its centre.
class ProgressTimer : public Node {
public:
    /// A radial timer needs a sprite; a bar takes any node that draws itself.
    explicit ProgressTimer(Node* picture = nullptr, ProgressType type = ProgressType::Radial);

    Node* picture() const { return picture_; }
    void setPicture(Node* picture);
    ProgressType type() const { return type_; }
    void setType(ProgressType type);
    /// 0 to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    /// The point from which a bar grows, in fractions of the size; the centre at first.
    void setMidpoint(Vec2 midpoint);
    /// How far each axis of a bar follows the percentage: (1, 0) changes its width only.
    void setChangeRate(Vec2 rate);

    void draw(Renderer& renderer) override;
    Rect drawnBounds() const override;

private:
    void drawBar(Renderer& renderer);
    void drawRadial(Renderer& renderer);

    Ref<Node> picture_;
    ProgressType type_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
};

namespace actions {
/// Runs a progress timer from one percentage to another.
IntervalPtr progressFromTo(float seconds, float from, float to);
}  // namespace actions

}  // namespace pennant
