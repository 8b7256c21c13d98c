#pragma once

#include "base/Callback.h"
#include "stage/Node.h"

namespace pennant {

/// Turns a card over in perspective. Its first child is the back and its second the front; a lone child turns a
/// full circle. A turn lasts three times `flipTime`.
class QorFlipActionNode : public Node {
public:
    float flipTime = 0;
    /// How many turns one `flip` makes; 0 counts as 1.
    int repeatCount = 0;
    bool turnsRight = false;
    /// Keeps the perspective centred on the node between turns too.
    bool alwaysPerspective = false;

    /// Takes the faces from the children; call it after replacing one. It changes no visibility.
    void setFlipNode();
    /// Starts a turn from the face that shows, even while one runs.
    void flip();
    bool getFlipping() const { return flipping_; }
    bool isFrontShowing() const { return frontShowing_; }
    /// Records which face shows. With `instant`, the card first snaps to its front.
    void setFront(bool front, bool instant);
    /// Called after each turn of a card with two faces.
    void setFinishedCallback(Callback<void(QorFlipActionNode*)> callback) { onFinished_ = std::move(callback); }

    void onEnter() override;
    void visitContent(Renderer& renderer) override;

private:
    bool hasTwoFaces() const { return faceCount_ >= 2; }
    Node* showingFace() const;
    OrbitCamera viewFrom(float angle) const { return {1, angle, turnsRight ? 180.f : 0.f}; }
    OrbitCamera halfTurn() const { return {0, hasTwoFaces() ? 90.f : 180.f, 0}; }
    void setFlipping(bool flipping);
    void secondHalf();
    void finish();

    Weak<Node> back_;
    Weak<Node> front_;
    Callback<void(QorFlipActionNode*)> onFinished_;
    int faceCount_ = 0;
    int turnsDone_ = 0;
    bool frontShowing_ = true;
    bool flipping_ = false;
};

}  // namespace pennant
