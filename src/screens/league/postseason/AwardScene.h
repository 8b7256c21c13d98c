#pragma once

#include "screens/league/postseason/SeasonHonours.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The award ceremony: the three most valuable players and, after OK, the three best pitchers.
class AwardScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override { presentAward(); }

    void presentAward();
    void applyAwardPlayer(View place, const AwardPlayer& placed);
    void onClickedOkBtn();

    Award award_;
    AwardType type_ = AwardType::MostValuable;
    View places_;
    View banner_;
    View typeSwitch_;
    TouchBlock ceremony_;
};

}  // namespace pennant
