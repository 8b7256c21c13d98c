/*
 * Turns a card by chaining camera actions on its faces: `flip` runs the first stage, `secondHalf`
 * the next, and `finish` counts the turn, then flips again or stops. `flipping_` guards the chain,
 * so a later stage that finds it cleared does nothing.
 */
#include "widget/QorFlipActionNode.h"

#include <utility>

#include "base/Log.h"
#include "stage/Actions.h"
#include "stage/Renderer.h"

namespace pennant {

void QorFlipActionNode::onEnter() {
    Node::onEnter();
    turnsDone_ = 0;
    setFlipNode();
}

void QorFlipActionNode::setFlipNode() {
    // The turn of a face that was replaced went with it, and would never finish.
    if (back_.get() != childAt(0) || front_.get() != childAt(1)) setFlipping(false);
    // Recorded here, so a face removed later still counts until the next call.
    faceCount_ = childCount();
    back_ = childAt(0);
    front_ = childAt(1);
}

Node* QorFlipActionNode::showingFace() const {
    // A lone child is `back_`, whatever `frontShowing_` says. A card of two faces that has lost
    // one yields null, which ends the turn in `flip`.
    if (!hasTwoFaces()) return back_.get();
    if (!front_.get() || !back_.get()) return nullptr;
    return frontShowing_ ? front_.get() : back_.get();
}

void QorFlipActionNode::flip() {
    Node* face = showingFace();
    setFlipping(face != nullptr);
    if (!face) return;
    face->runAction(actions::sequence(actions::orbit(flipTime, viewFrom(0), halfTurn()),
                                      actions::call(Callback<void()>(this, &QorFlipActionNode::secondHalf))));
}

void QorFlipActionNode::secondHalf() {
    Node* face = showingFace();
    if (!flipping_ || !face) return;
    if (hasTwoFaces()) {
        face->setVisible(false);
        face->runAction(actions::orbitReversed(flipTime, viewFrom(0), halfTurn()));
        face = frontShowing_ ? back_.get() : front_.get();
        face->setVisible(true);
    }
    // With two faces the new one starts at 360 - 90 = 270 degrees and turns 90 more to lie flat at
    // 360; a lone child goes on from 180.
    const OrbitCamera from = viewFrom(360 - halfTurn().angleZ);
    // At once, or the new face would lie flat for the frame before its action starts.
    face->setCamera(from);
    // The delay is the last third of the turn: a `flipTime` of 0.2 gives 0.2 in `flip`, 0.2 here
    // and 0.2 of waiting.
    face->runAction(actions::sequence(actions::orbit(flipTime, from, halfTurn()), actions::delay(flipTime),
                                      actions::call(Callback<void()>(this, &QorFlipActionNode::finish))));
}

void QorFlipActionNode::finish() {
    if (!flipping_) return;
    if (hasTwoFaces()) {
        // Changed before the callback, which thus reads the new face from `isFrontShowing`.
        frontShowing_ = !frontShowing_;
        onFinished_(this);
    }
    // Counts before comparing, so a `repeatCount` of 0 or 1 stops after the first turn, and 3
    // flips again after turns one and two.
    if (++turnsDone_ < repeatCount) {
        flip();
    } else {
        setFlipping(false);
        turnsDone_ = 0;
    }
}

void QorFlipActionNode::setFront(bool front, bool instant) {
    if (instant && front_.get() && back_.get()) {
        back_.get()->runAction(actions::orbit(0, viewFrom(0), halfTurn()));
        logInfo("_bFront {}", static_cast<int>(frontShowing_));
        // Tests the previous value, because the flag is set only at the end.
        if (!frontShowing_) {
            front_.get()->setVisible(true);
            back_.get()->setVisible(false);
        }
    }
    frontShowing_ = front;
}

void QorFlipActionNode::setFlipping(bool flipping) {
    // A turn draws the faces in perspective.
    if (std::exchange(flipping_, flipping) != flipping) drawingChanged();
}

void QorFlipActionNode::visitContent(Renderer& renderer) {
    const Renderer::Scope scope(renderer);
    // Between turns the vanishing point is left alone unless `alwaysPerspective` is set.
    if (flipping_ || alwaysPerspective) renderer.setVanishingPoint(ignoresAnchor() ? Vec2{} : anchorInPoints());
    Node::visitContent(renderer);
}

}  // namespace pennant
