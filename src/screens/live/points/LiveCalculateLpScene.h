#pragma once

#include <array>
#include <functional>
#include <vector>

#include "screens/live/points/DailyPoint.h"
#include "shell/LiveCommonScene.h"

namespace pennant {

/// Counts up what the roster earned on the last day, batters first, then pitchers, then all, and collects it.
class LiveCalculateLpScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    /// Also the tags of the three sub-screens.
    enum class LpSceneType { None = -1, Batters, Pitchers, Total };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override { nextLpScene(); }

    void applyCards();
    void applyTotalLp();
    void nextLpScene();
    /// The layouts of a sub-screen that OK has cut short play on unseen, so what they ask for is dropped.
    void bindWhile(LpSceneType stage, const char* callback, std::function<void()> action);

    View subScreen() const { return subScreens_.child(stage_); }
    void startAnimPlayerPoint(int slot);
    void countPlayerPoint(Node* pointSlot);
    void countGroupTotal();
    void finishGroup();
    void countUp(View label, std::int64_t target, std::function<void()> done);

    DailyPoint daily_;
    LpSceneType stage_ = LpSceneType::None;

    View subScreens_;
    View background_;
    View okButton_;
    View bestCard_;
    View bestSparkles_;
    View totalNode_;
    /// The totals that are counted, for the batters and for the pitchers.
    std::array<View, 2> countedTotals_;
    std::vector<View> batterTotals_;
    View pitcherTotal_;
    std::vector<View> grandTotals_;
    std::vector<View> earnLabels_;
    std::vector<View> dateLabels_;
};

}  // namespace pennant
