#include "stage/Menu.h"
#include "stage/ScrollView.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using testing::ElementsAre;

/// Claims every touch and writes down what it hears.
class Listener : public Layer {
public:
    Listener(std::vector<std::string>& log, std::string name) : log_(log) { setName(std::move(name)); }

    bool onTouchBegan(const Touch&) override {
        hear("began");
        if (onBegan) onBegan();
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        hear("moved");
        if (steals) stealTouch(touch);
    }
    void onTouchEnded(const Touch&) override { hear("ended"); }
    void onTouchCancelled(const Touch&) override { hear("cancelled"); }
    void onBackKey() override { hear("back"); }

    std::function<void()> onBegan;
    bool steals = false;

private:
    void hear(const std::string& event) { log_.push_back(name() + " " + event); }

    std::vector<std::string>& log_;
};

class Touches : public StageTest {
protected:
    Listener* listener(std::string name, int priority, bool swallows) {
        auto* layer = make<Listener>(log_, std::move(name));
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return show(layer);
    }
    MenuItem* button(Menu* menu, Rect frame, std::string name) {
        auto* item = add(menu, framed<MenuItem>(frame));
        item->setCallback({this, [this, name] { log_.push_back(name); }});
        return item;
    }

    std::vector<std::string> log_;
};

TEST_F(Touches, GoByPriorityThenNewestFirstUntilSwallowed) {
    listener("screen", 0, false);
    listener("blocker", -10, true)->setVisible(false);
    listener("newer", -10, false);
    listener("first", -20, false);
    tap({1, 1});
    EXPECT_THAT(log_, ElementsAre("first began", "newer began", "blocker began", "first ended", "newer ended",
                                  "blocker ended"));
}

TEST_F(Touches, ObserversComeLastWhateverTheirPriority) {
    listener("observer", -50, true)->setTouchMode(TouchMode::Observing);
    listener("screen", 0, false);
    press({1, 1});
    EXPECT_THAT(log_, ElementsAre("screen began", "observer began"));
}

TEST_F(Touches, LayersMayComeGoAndChangePriorityDuringADispatch) {
    auto* doomed = listener("doomed", 0, false);
    auto* first = listener("first", -1, false);
    first->onBegan = [&] {
        doomed->removeFromParent();
        listener("added", 5, true);
        first->setTouchPriority(9);
    };
    tap({1, 1});
    tap({1, 1});
    EXPECT_THAT(log_, ElementsAre("first began", "first ended", "added began", "added ended"));
}

TEST_F(Touches, AStolenTouchReleasesTheButtonWithoutATap) {
    auto* item = button(show(make<Menu>()), {0, 0, 100, 100}, "tapped");
    listener("list", Menu::kDefaultPriority - 1, false)->steals = true;
    press({50, 50});
    EXPECT_TRUE(item->isUnderFinger());
    moveTo({50, 70});
    EXPECT_FALSE(item->isSelected());
    release({50, 70});
    tap(item);
    EXPECT_THAT(log_, ElementsAre("list began", "list moved", "list ended", "list began", "list ended", "tapped"));
}

TEST_F(Touches, AMenuTapsTheItemOnWhichTheFingerLifts) {
    auto* menu = show(make<Menu>());
    button(menu, {0, 0, 100, 100}, "left");
    auto* right = button(menu, {100, 0, 100, 100}, "right");
    drag({50, 50}, {150, 50});
    drag({50, 50}, {50, 500});
    right->setEnabled(false);
    tap(right);
    scene().setVisible(false);
    tap({50, 50});
    EXPECT_THAT(log_, ElementsAre("right"));
}

TEST_F(Touches, AMenuSwitchedOffUnderTheFingerWorksAgainLater) {
    auto* menu = show(make<Menu>());
    auto* item = button(menu, {0, 0, 100, 100}, "tapped");
    press({50, 50});
    menu->setTouchEnabled(false);
    release({50, 50});
    menu->setTouchEnabled(true);
    EXPECT_FALSE(item->isSelected());
    tap(item);
    EXPECT_THAT(log_, ElementsAre("tapped"));
}

TEST_F(Touches, AScrollViewFollowsFingerAndWheelButNotUnderAPopup) {
    auto* content = add(show(framed<ScrollView>({0, 0, 100, 100})), framed({0, 0, 100, 300}));
    drag({50, 90}, {20, 60});
    EXPECT_THAT(content->position(), IsAt(0, -30));
    director().input().wheel({50, 50}, {0, 99});
    EXPECT_THAT(content->position(), IsAt(0, -200));
    listener("popup", -300, true);
    director().input().wheel({50, 50}, {0, -1});
    EXPECT_THAT(content->position(), IsAt(0, -200));
}

TEST_F(Touches, TheBackKeyReachesOnlyListenersOnStage) {
    listener("deaf", 0, false);
    listener("screen", 0, false)->setBackKeyEnabled(true);
    auto* gone = listener("gone", 0, false);
    gone->setBackKeyEnabled(true);
    gone->removeFromParent();
    director().input().backKey();
    EXPECT_THAT(log_, ElementsAre("screen back"));
}

}  // namespace
}  // namespace pennant
