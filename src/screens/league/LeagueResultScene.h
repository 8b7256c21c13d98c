#pragma once

#include "screens/league/CommonLeagueScene.h"

namespace pennant {

/// The end of the regular season: the final standings, and four of the club's figures with their league ranks.
class LeagueResultScene : public StandingsScene {
private:
    struct Figure {
        View value;
        View rank;
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;
    void onClickedOkBtn();

    /// Batting average, earned run average, home runs, strikeouts.
    std::array<Figure, 4> figures_;
};

/// The colour of a rank in the league: one for the first, one for the next two, one for all others.
Color leagueRankColor(int rank);

}  // namespace pennant
