#pragma once

#include <vector>

#include "screens/live/binder/Binder.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "shell/LiveCommonScene.h"
#include "widget/QorPageScrollLayer.h"

namespace pennant {

/// The season's card album: an overview of the clubs and special categories, then pages of ten cards for each.
class LiveBinderScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void buildOverview();
    void bringInOverviewRow(int firstSlot);
    void onNextSlot(Node* cell);
    void applyBinderTeamsPage();
    void applyBinderFrame();

    /// Fetches the slot if need be; the screen stays as it is until the cards are there.
    void changeBinderTeamAndPage(int slot, int page);
    void requestSlot(int slot, int page);
    /// `page` counts from 1; one beyond the last means the last.
    void applyBinderPlayerPage(int slot, int page);
    void applyBinderPlayerCard(View cell, int index);

    int pageCount() const;
    void applyPaging();
    void turnPage(int direction);
    void movePageScroll(QorPageScrollLayer* pager, int direction);
    void onClickedFilter();
    void onClickedPlayerCard(Node* sender);
    void processRankInfo(const JSONNode& answer);

    BinderYear year_;
    BinderMain binder_;
    UpgradeController upgrades_;
    Ref<LivePlayerCardController> cards_ = make<LivePlayerCardController>();
    int slot_ = kBinderOverview;
    /// From 1; 0 on the overview.
    int page_ = 0;
    bool ownedOnly_ = true;
    std::vector<std::shared_ptr<LivePlayer>> shown_;
    TouchBlock slideBlock_;

    View overview_;
    /// By slot.
    std::vector<View> overviewCells_;
    View slotPages_;
    Weak<QorPageScrollLayer> pager_;
    View pageNode_;
    View leftButton_;
    View rightButton_;
    View pageLabel_;
    View frameParent_;
    View logo_;
};

}  // namespace pennant
