#pragma once

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/leaderboard/LiveLeaderBoard.h"
#include "shell/LiveCommonScene.h"
#include "widget/QorPageScrollLayer.h"

namespace pennant {

/// Two boards of paged rankings, two to a page: the users' rosters, and the league's players by position.
class LiveLeaderBoardScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    struct Board {
        Ref<QorPageScrollLayer> pager;
        View dots;
        View emptyNote;
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void applyLeaderBoardPage(const Board& board, int firstList, std::size_t listCount);
    void applyLeaderBoardList(View view, int list);
    void callbackQorPageScroll(const Board& board);
    void onClickedLeaderBoardType(Node* sender);
    void onClickedPlayer(Node* sender);

    LiveLeaderBoard rankings_;
    Ref<LivePlayerCardController> cards_ = make<LivePlayerCardController>();

    Board userBoard_;
    Board playerBoard_;
    View switch_;
};

}  // namespace pennant
