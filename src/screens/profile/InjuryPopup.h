#pragma once

#include "shell/Popup.h"

namespace pennant {

struct TeamPlayer;

/// Says why a player needs to recover and what that costs, and asks whether to pay.
class InjuryPopup : public Popup {
public:
    /// The popup closes before it calls `onYes`.
    InjuryPopup(const TeamPlayer& player, int cost, Callback<> onYes);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    bool injured_;
    int tiredness_;
    int cost_;
    Callback<> onYes_;
    View message_, stateSwitch_, costLabel_;
};

}  // namespace pennant
