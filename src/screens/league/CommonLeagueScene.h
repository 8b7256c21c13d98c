#pragma once

#include <array>
#include <vector>

#include "model/League.h"
#include "model/MyTeam.h"
#include "screens/league/LeagueModels.h"
#include "shell/CommonScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// A screen that shows a league's grade and its clubs by division.
class CommonLeagueScene : public CommonScene {
protected:
    /// Binds the grade's two switches, the division tabs and the reveal of the clubs.
    void declareBindings(Bindings& bind) override;

    void showGrade(int leagueGrade);
    /// Marks a division tab as chosen, without calling it.
    void markDivisionTab(int tab);

    StagedReveal clubReveal_;

private:
    std::vector<View> gradeSwitches_;
    View divisionTabs_;
};

/// A league screen whose layout holds `<Standings>`: the three divisions and the wild-card race.
class StandingsScene : public CommonLeagueScene {
protected:
    void declareBindings(Bindings& bind) override;

    /// Reads the club, the grade and the standings, and shows the user's division.
    /// The wild-card table gives way to a note until `hasBegun`.
    void showStandings(const JSONNode& answer, bool hasBegun = true);
    /// Reveals the rows of the table that shows; without rows, nothing happens.
    void revealStandings(Callback<> onDone = {});

    MyTeam team_;
    LeagueGrades grade_;
    LeagueTeamList standings_;

private:
    void fillTable(int tab, std::vector<LeagueTeam> clubs);

    View tableSwitch_;
    /// By tab.
    std::array<View, 4> grids_;
    /// The clubs of each table too long to build whole, whose rows are made as they scroll into view.
    std::array<std::vector<LeagueTeam>, 4> longTables_;
    int openingTab_ = 0;
};

}  // namespace pennant
