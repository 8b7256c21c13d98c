#pragma once

#include <array>

#include "screens/league/postseason/PostSeason.h"
#include "shell/CommonScene.h"

namespace pennant {

/// What the league's bracket and the final share. Either is a step of the season, left by OK, or stands in for the
/// schedule, with the bar's tabs.
class BracketScene : public CommonScene {
protected:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    /// Whether OK leads to the trophy.
    virtual bool isTitleWon(const LeagueTeam& ownClub) const = 0;

    /// Fills a name slot; without a club it stays open.
    void applyPlayerSlot(View slot, const LeagueTeam* club);
    /// Fills a grid with the decided games of one series.
    void applyMatch(View grid, const JSONNode& games, int gameNo);

    Bracket bracket_;
    View lineSwitch_;

private:
    void onClickedOkBtn();

    int ownTeamId_ = 0;
    /// The user's row, if a name slot shows it.
    const LeagueTeam* ownClub_ = nullptr;
    View barTitle_;
};

/// The bracket of the user's league: two division series, and the series between their winners.
class PostSeasonMatchScene : public BracketScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    bool isTitleWon(const LeagueTeam& ownClub) const override;

    bool endsWithLeague_ = false;
    View leagueSwitch_;
    std::array<View, 4> slots_;
    /// Both division series', then the league's.
    std::array<View, 3> grids_;
};

/// The final between the two leagues' champions.
class WorldSeriesMatchScene : public BracketScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    bool isTitleWon(const LeagueTeam& ownClub) const override { return ownClub.wsRank == kSeriesChampion; }

    std::array<View, 2> slots_;
    std::array<View, 2> crests_;
    View grid_;
};

}  // namespace pennant
