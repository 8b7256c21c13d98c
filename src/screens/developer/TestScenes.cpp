/*
 * Holds small scenes for trying out one thing at a time: swapping scenes, buttons and timelines,
 * the device bridge, and touch priorities. Most of them load a layout and bind its members and
 * buttons by name, while the bridge scene and the popup build their nodes in code. These two share
 * a helper that puts a close button in a menu of its own. Popups stack up on the running scene,
 * each taking its touch priority from the number already there.
 */
#include "screens/developer/TestScenes.h"

#include "base/Log.h"
#include "platform/Host.h"
#include "screens/developer/QorMotionStreak.h"
#include "stage/ColorLayer.h"
#include "stage/Director.h"
#include "stage/ImageMenuItem.h"
#include "stage/Label.h"
#include "stage/Sprite.h"

namespace pennant {

namespace {

constexpr float kSlowMotion = 0.5f;
constexpr float kTitleSize = 24;
constexpr Size kPopupSize{300, 200};
constexpr Rgba kPopupColor{255, 0, 0, 100};
constexpr float kPopupButtonScale = 4;
constexpr int kFirstPopupPriority = Menu::kDefaultPriority - 1;

// The touch priority is set on the menu, not on the button, so each button gets its own menu. That
// menu is already on the parent when the button is returned; the caller only has to place and
// scale it.
MenuItem* addCloseButton(Node& parent, int touchPriority, Callback<void(Node*)> onTap) {
    auto* button = make<ImageMenuItem>();
    button->setNormalImage("CloseNormal.png");
    button->setSelectedImage("CloseSelected.png");
    button->setCallback(std::move(onTap));
    auto* menu = make<Menu>();
    menu->setTouchPriority(touchPriority);
    menu->addChild(button);
    parent.addChild(menu);
    return button;
}

}  // namespace

void AScene::setUp(const JSONNode& /*answer*/) {
    heldChild_ = root().find(0).node();
}

bool AScene::onTouchBegan(const Touch& /*touch*/) {
    // Each swap makes a new scene; the one left behind is not reused.
    make<BScene>()->show();
    return true;
}

bool BScene::onTouchBegan(const Touch& /*touch*/) {
    make<AScene>()->show();
    return true;
}

void TestButton::declareBindings(Bindings& bind) {
    bind.member("m_scale9Sprite", nineSlice_);
    bind.member("mAntiSpr", sprite_);
    // These four have empty handlers: a tap on them runs no code of this scene.
    for (const char* name : {"cbUpButton", "cbTestBtn", "cbToggle", "cbAAA"}) bind.button(name, [] {});
    bind.ignoreTimeline("cbAniEnd");
}

void TestButton::setUp(const JSONNode& /*answer*/) {
    // The node is added to no parent, so the member's reference is what keeps it alive.
    streak_ = make<QorMotionStreak>(
        QorMotionStreak::Style{.fade = 2, .minSegment = 3, .strokeWidth = 32, .color = {0, 255, 0}},
        "packaging/common/images/tmpMal03.png");
}

bool TestButton::onTouchBegan(const Touch& /*touch*/) {
    root().playWith("start", {.speed = kSlowMotion});
    return true;
}

void TestSceneYuxa::declareBindings(Bindings& bind) {
    bind.member("testLabel", label_);
    bind.button("onClicked", [](Node* sender) { logInfo("tapped the button tagged {}", sender->tag()); });
}

void TestSceneJNI::setUp(const JSONNode& /*answer*/) {
    MenuItem* button = addCloseButton(*this, Menu::kDefaultPriority, {this, [] { host().device().testBridge(); }});
    // Half the button's own size in from the right and bottom edges.
    button->setPosition(width() - button->width() / 2, button->height() / 2);

    auto* title = make<Label>("TestSceneJNI", "Arial", kTitleSize);
    title->setPosition(width() / 2, height() - title->height());
    addChild(title);

    auto* picture = make<Sprite>("HelloWorld.png");
    picture->setPosition(size().center());
    addChild(picture);
}

// Needs a running scene, which is dereferenced unchecked. Each popup already among the scene's
// children lowers the new one's priority by one: with two there, the third gets
// kFirstPopupPriority - 2. A lower number is asked first, so the newcomer gets the touch before
// those beneath it.
QorPopup* QorPopup::create(Vec2 point) {
    Scene& scene = *director().runningScene();
    const int priority = kFirstPopupPriority - static_cast<int>(scene.childrenOfType<QorPopup>().size());

    auto* popup = make<QorPopup>();
    popup->setSize(kPopupSize);
    // The anchor has to count for the point to become the box's centre and not its corner.
    popup->setIgnoresAnchor(false);
    popup->setAnchor({0.5f, 0.5f});
    popup->setPosition(point);
    popup->setTouchPriority(priority);
    popup->setTouchEnabled(true);
    popup->addChild(make<ColorLayer>(kPopupColor, kPopupSize));
    scene.addChild(popup, 0, kTag);

    // Added last: among equal priorities, the latest is asked first.
    MenuItem* button = addCloseButton(*popup, priority, {popup, [popup] { popup->removeFromParent(); }});
    button->setScale(kPopupButtonScale);
    button->setPosition(kPopupSize.center());
    return popup;
}

// The touch is not tested against the box, so one that lands outside it opens another popup there
// too.
bool QorPopup::onTouchBegan(const Touch& touch) {
    create(touch.location);
    return true;
}

}  // namespace pennant
