#pragma once

#include "model/MyRetirePlayer.h"
#include "shell/Popup.h"

namespace pennant {

/// Shows the franchise players who retire with the season, a card for each OK, and then goes on with the league.
class RetirePlayerPopup : public Popup {
public:
    explicit RetirePlayerPopup(MyRetirePlayer retiring);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override { applyPlayerCard(); }
    void onOpened() override { root().play("franchise_in"); }
    void applyPlayerCard();
    void onClickedOk();

    MyRetirePlayer retiring_;
    std::size_t index_ = 0;
    View card_;
};

}  // namespace pennant
