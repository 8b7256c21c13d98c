#pragma once

#include "model/GameLoadingInfo.h"
#include "shell/Popup.h"

namespace pennant {

/// The starting pitchers of the match that has just been prepared. Closing it leads to that match.
class LadderPitcherPopup : public Popup {
public:
    explicit LadderPitcherPopup(GameLoadingInfo info);

private:
    struct Side {
        View card, club, starterNo, hand, skills;
    };

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onBackKey() override {}

    static void showSide(const Side& side, const GameLoadingSide& club);
    void showCards();
    void showFranchise();
    void onClickedClosePopup();

    GameLoadingInfo info_;
    Side home_, away_;
};

}  // namespace pennant
