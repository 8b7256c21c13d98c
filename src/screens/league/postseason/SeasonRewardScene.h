#pragma once

#include "screens/league/postseason/SeasonHonours.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The season's last page: the club's best player, a word on how it went, and the prize money, which OK collects.
class SeasonRewardScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void applyBestPlayerInfo(const BestPlayer& best);
    void applySeasonComment(const JSONNode& answer, const LeagueGrades& grade);
    void applyReward(const std::vector<MaxRewards>& rewards);
    void processReward(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);

    View gradeSwitch_;
    View gradeNode_;
    View card_;
    View typeSwitch_;
    View grid_;
    View total_;
    View comment_;
    TouchBlock opening_;
};

}  // namespace pennant
