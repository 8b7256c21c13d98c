/*
 * Declares a screen that lists a club's players as rows: a controller member holds the list,
 * separate views serve as the fielders' and the pitchers' column headings, and handlers take taps
 * on a heading or a row. A player's change reported through `completed` comes back to the same
 * scene.
 */
#pragma once

#include <array>

#include "player/PlayerChange.h"
#include "screens/roster/PlayerListController.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// Every player of the club, one row each, sortable by any column.
class PlayerListScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void showPlayerType(bool pitchers);
    void showPage();
    void showCounts();
    void applyPlayerList();
    void rebuildRowsInPlace();
    void refillRows();
    void slideIn();

    void onClickedSort(Node* sender);
    void onClickedPlayer(Node* sender);
    void openProfile(const JSONNode& skills);
    void completed(const PlayerChange& change);

    PlayerListController list_;
    int profilePlayerId_ = 0;
    StagedReveal reveal_;
    TouchBlock opening_;

    View grid_, categorySwitch_, fielderColumns_, pitcherColumns_, pageTitle_, sortMark_, empty_;
    std::array<View, 2> counts_;
    bool hasSlidIn_ = false;
};

}  // namespace pennant
