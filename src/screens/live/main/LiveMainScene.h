#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/main/LiveMain.h"
#include "shell/LiveCommonScene.h"
#include "widget/QorAreaGraph.h"
#include "widget/QorPageScrollLayer.h"

namespace pennant {

/// The home of Live mode: the roster's points day by day, its best cards, and the league's best of the last day.
class LiveMainScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void startAnimations();

    void setTeamPointGraph();
    void selectGraphPoint(int index, float x, bool showDay);
    void applyMyPoint(int position);
    struct DayTexts {
        std::string points;
        std::string rank;
        std::string date;
    };
    static DayTexts dayTexts(const TeamPoint& day);
    void expectDayTexts();

    void applyMyTopPlayerList();
    void applyLastBestRecordList();
    void callbackQorPageScroll();
    void onClickedPlayerSlot(Node* sender);

    LiveMain main_;
    std::vector<TeamPoint> days_;
    int graphIndex_ = 0;
    /// The day whose texts the labels show.
    std::optional<int> shownDay_;
    LivePlayerCartegory category_ = LivePlayerCartegory::Batters;
    Ref<LivePlayerCardController> cards_ = make<LivePlayerCardController>();

    Ref<QorAreaGraph> graph_;
    View guideLine_;
    View noPointsLabel_;
    View pointLabel_;
    View rankLabel_;
    View dateLabel_;
    View topPlayerSwitch_;
    View topPlayerGrid_;
    Ref<QorPageScrollLayer> pager_;
    View guideGrid_;
    View categorySwitch_;
};

}  // namespace pennant
