#pragma once

#include "screens/league/CommonLeagueScene.h"

namespace pennant {

/// The regular season's lobby: the next match or the rest day, and the standings.
class LeagueMainScene : public StandingsScene {
private:
    /// The nodes of one side of the next match.
    struct Side {
        View club;
        View card;
        View figures;
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;
    bool barReplacesScreen() const override { return true; }

    void showSide(const Side& side, const AwayHomeInfo& info);
    void endCheckAni();
    void onClickedStartBtn();
    void processRest(const JSONNode& answer);
    bool processRestError(const std::string& code, const JSONNode& params);
    void pollAfterDelay();
    void processReview(const JSONNode& answer);

    LeagueMainInfo next_;
    bool showReviewPopup_ = false;
    bool showVoskPopup_ = false;
    /// Seconds between the polls of a rest day.
    int checkDelay_ = 1;

    View statusSwitch_;
    View matchInfo_;
    View homeAwaySwitch_;
    View startingPitcherSwitch_;
    std::vector<View> roundLabels_;
    Side away_;
    Side home_;
};

}  // namespace pennant
