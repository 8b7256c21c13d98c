#pragma once

#include "screens/developer/DeveloperScene.h"
#include "widget/Qor3DWorld.h"

namespace pennant {

/// Tries out the 3-D view: a drag picks a spot on the ground, and the player flies there in a parabola.
class TestOrvane : public DeveloperScene {
public:
    TestOrvane() : DeveloperScene("server/test/tavu/ccbi/TestOrvane.ccbi") {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override;
    void visitContent(Renderer& renderer) override;
    Rect drawnBounds() const override { return kEverywhere; }

    bool isComplete() const { return world_ && player_ && destination_ && scratch_; }
    void place(Qor3DNode& node, const zbvec& point) const;
    void aimAt(Vec2 point);

    Ref<Qor3DWorld> world_;
    Ref<Qor3DPlayer> player_;
    Ref<Qor3DPlayer> destination_;
    /// Projects the points of the guide line.
    Ref<Qor3DPlayer> scratch_;
    Vec2 touchStart_;
    Vec2 touchPoint_;
};

}  // namespace pennant
