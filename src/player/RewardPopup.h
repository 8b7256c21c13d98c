#pragma once

#include <string>
#include <vector>

#include "model/Reward.h"
#include "shell/Popup.h"

namespace pennant {

/// One kind of gain in a reward.
struct RewardLine {
    /// Chooses the line's icon: "AP", "BP", "LP", "CASH", "EXP", "SKILL", a grade letter, "PACK", "ITEM" or "NOTE".
    std::string kind;
    std::string text;
};

std::vector<RewardLine> rewardLines(const Reward& reward);

/// Lists what a reward gave. `RewardComponent::showReward` opens it and then the popups that follow from it.
class RewardPopup : public Popup {
public:
    explicit RewardPopup(Reward reward, std::string title = {}, bool dim = true);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    Reward reward_;
    std::string title_;
    View titleSwitch_;
    View scroll_;
    View list_;
};

}  // namespace pennant
