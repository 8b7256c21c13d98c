#pragma once

#include "screens/league/MatchUpPanel.h"
#include "screens/league/postseason/PostSeason.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The lobby of the user's series: the next match, and the games so far.
class PostSeasonMainScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void applyMatchResult(const PostSeasonList& games, int ownTeamId, int nextGame);

    MatchUpPanel matchUp_;
    View gradeNode_;
    View typeSwitch_;
    View grid_;
    View myTeamSwitch_;
    View enemyTeamSwitch_;
    View matchLabel_;
    TouchBlock opening_;
    StagedReveal reveal_;
};

}  // namespace pennant
