#pragma once

#include "shell/Popup.h"

namespace pennant {

struct TeamPlayer;

/// Says why a player needs to recover and what that costs, and asks whether to pay.
class InjuryPopup : public Popup {
public:
    /// The popup closes before it calls `onYes`, or `onNo` when its close button is tapped.
    InjuryPopup(const TeamPlayer& player, int cost, Callback<> onYes, Callback<> onNo = {});

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    bool injured_;
    int tiredness_;
    int cost_;
    Callback<> onYes_, onNo_;
    View buttonSwitch_, message_, stateSwitch_, costLabel_;
};

}  // namespace pennant
