#pragma once

#include "screens/developer/DeveloperScene.h"

namespace pennant {

/// This scene and `BScene` swap at every touch.
class AScene : public DeveloperScene {
public:
    AScene() : DeveloperScene("server/test/tavu/ccbi/AScene.ccbi") {}
    bool onTouchBegan(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override { bind.member("m_Label", label_); }
    void setUp(const JSONNode& answer) override;

    View label_;
    /// The layout's child tagged 0, held for experiments that take it off the stage.
    Ref<Node> heldChild_;
};

class BScene : public DeveloperScene {
public:
    BScene() : DeveloperScene("server/test/tavu/ccbi/BScene.ccbi") {}
    bool onTouchBegan(const Touch& touch) override;
};

struct TestScene : DeveloperScene {
    TestScene() : DeveloperScene("ccbi/tavu/TestScene.ccbi") {}
};

/// Shows the kinds of button; a touch plays the layout's timeline at half speed.
class TestButton : public DeveloperScene {
public:
    TestButton() : DeveloperScene("server/test/tavu/ccbi/TestButton.ccbi") {}
    bool onTouchBegan(const Touch& touch) override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    View nineSlice_;
    View sprite_;
    /// Ready for experiments; it is not on stage.
    Ref<Node> streak_;
};

class TestSceneYuxa : public DeveloperScene {
public:
    TestSceneYuxa() : DeveloperScene("server/test/yuxa/ccbi/test.ccbi") {}

private:
    void declareBindings(Bindings& bind) override;

    View label_;
};

/// Its one button calls the host's side of the bridge.
class TestSceneJNI : public Screen {
    void setUp(const JSONNode& answer) override;
};

/// A red box for trying out touch priorities: any touch opens another on top of it.
class QorPopup : public Layer {
public:
    static constexpr int kTag = 999;

    /// Adds one to the running scene, centred on the point.
    static QorPopup* create(Vec2 point);

    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace pennant
