#pragma once

#include "base/Json.h"
#include "model/LvUpReward.h"
#include "shell/Popup.h"

namespace pennant {

/// Shows the club's new level with its rewards and the bonus that grew; OK claims them.
class LevelUpPopup : public Popup {
public:
    explicit LevelUpPopup(LvUpReward reward);

    void onBackKey() override { onClickedOkBtn(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;
    void applyBonus();
    void onClickedOkBtn();
    void processLevelUp(const JSONNode& answer);
    bool processError(const std::string& code);

    LvUpReward reward_;
    View level_, bonusSwitch_, arrow_;
    /// The three rewards, in the order in which they appear.
    View energyNode_, apNode_, itemNode_;
};

}  // namespace pennant
