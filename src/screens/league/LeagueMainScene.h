#pragma once

#include "screens/league/CommonLeagueScene.h"
#include "screens/league/MatchUpPanel.h"

namespace pennant {

/// The regular season's lobby: the next match or the rest day, and the standings.
class LeagueMainScene : public StandingsScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void endCheckAni();
    void onClickedStartBtn();
    void processRest(const JSONNode& answer);
    bool processRestError(const std::string& code, const JSONNode& params);
    void pollAfterDelay();
    /// Ends the wait that the start button opened on a rest day, once.
    void endRestWait();
    void processReview(const JSONNode& answer);

    LeagueMainInfo next_;
    bool showReviewPopup_ = false;
    bool showVoskPopup_ = false;
    /// Seconds between the polls of a rest day.
    int checkDelay_ = 1;
    bool isWaiting_ = false;

    View statusSwitch_;
    std::vector<View> roundLabels_;
    MatchUpPanel matchUp_;
};

}  // namespace pennant
