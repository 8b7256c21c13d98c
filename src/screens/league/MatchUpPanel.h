#pragma once

#include "screens/league/LeagueModels.h"
#include "stage/layout/Bindings.h"
#include "widget/View.h"

namespace pennant {

/// Fills the layout component `<MatchUp>`: both clubs of the next match, and their starting pitchers.
class MatchUpPanel {
public:
    /// The cards' members are "ccbiAway" and "ccbiHome" followed by `cardName`.
    void declareBindings(Bindings& bind, const char* cardName);
    /// Stays empty without a game.
    void show(const std::optional<GameInfo>& game, int ownTeamId) const;
    /// The franchise glow and stars of both pitchers, the home one first, as the screen comes in.
    void animFranchise() const;
    /// The gleam over both pitchers, the away one first, once the screen has come in.
    void animBackEffect() const;

private:
    struct Side {
        View club;
        View card;
        View figures;
    };

    static void showSide(const Side& side, const AwayHomeInfo& info, bool isOwnClub);

    View matchInfo_;
    View homeAwaySwitch_;
    View startingPitcherSwitch_;
    Side away_;
    Side home_;
};

}  // namespace pennant
