#pragma once

#include "screens/league/TopRanks.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The leader of each batting or pitching category, and the best of the user's own players in it.
class LeadersScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void changeLeadersType(LeaderType type);
    void applyTopRankInfo(View block, int category);
    /// The user's best player of each category of the type shown, in that category's cell.
    void applyMyRanks();

    TopRanks ranks_;
    LeaderType type_ = LeaderType::Batting;
    StagedReveal reveal_;

    View emptySwitch_;
    View grid_;
};

}  // namespace pennant
