#pragma once

#include "screens/league/TopRanks.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The season's four batting titles and, after OK, its four pitching titles.
class TitleHolderScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override { changeTitleHolderType(LeaderType::Batting); }

    void changeTitleHolderType(LeaderType type);
    void animHolders();
    void applyTopRankInfo(View cell, int category);
    void onClickedOkBtn();

    TopRanks titleHolders_;
    LeaderType type_ = LeaderType::Batting;
    View titleSwitch_;
    View grid_;
    StagedReveal reveal_;
};

}  // namespace pennant
