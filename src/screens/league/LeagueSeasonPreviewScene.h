#pragma once

#include "screens/league/CommonLeagueScene.h"
#include "stage/DefaultTimeline.h"

namespace pennant {

/// Waits until the server has created the league, then shows its clubs and what the season can pay.
class LeagueSeasonPreviewScene : public CommonLeagueScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override { checkCurrentLeague(answer); }
    /// The opening waits for the league.
    void onOpened() override {}

    void checkCurrentLeague(const JSONNode& answer);
    void waitAndPoll(int seconds);
    void requestCurrentLeague();
    /// Returns the grid of the division that shows.
    View showClubs(const LeagueTeamList& clubs);
    void showRewards(const LeagueGrades& grade);
    void openPreviewAni(View clubGrid);
    void endReveal();

    MyTeam team_;
    StagedReveal rewardReveal_{kDefaultTimeline};
    TouchBlock block_;
    int runningReveals_ = 0;

    std::vector<View> panels_;
    View divisionSwitch_;
    View rewardGrid_;
    View totalLabel_;
};

}  // namespace pennant
