/*
 * Closes the regular season: it shows the final standings with four team figures and their ranks,
 * then sends the user on from the OK button. declareBindings and setUp both walk figures_ by
 * position, so their orders have to match.
 */
#include "screens/league/LeagueResultScene.h"

#include <fmt/format.h>

#include "services/QorUtils.h"
#include "shell/SceneMgr.h"

namespace pennant {

// Rank 1 gets the first colour, 2 and 3 the second, and everything else the third, including a
// rank of 0 from an answer that gives none.
Color leagueRankColor(int rank) {
    return Color::hex(rank == 1 ? 0x54FF00 : rank == 2 || rank == 3 ? 0xFFE900 : 0x00D7FE);
}

void LeagueResultScene::declareBindings(Bindings& bind) {
    StandingsScene::declareBindings(bind);
    auto figure = figures_.begin();
    for (const char* name : {"Avg", "Era", "Hr", "So"}) {
        bind.member(fmt::format("pCcbi{}Label", name), figure->value);
        bind.member(fmt::format("pCcbi{}RankLabel", name), figure->rank);
        ++figure;
    }
    bind.button("onClickedOkBtn", &LeagueResultScene::onClickedOkBtn);
    // No roster is visited once the season is over.
    bind.button("onClickedTeamBtn", [] {});
}

void LeagueResultScene::setUp(const JSONNode& answer) {
    showStandings(answer);
    const TeamStat stat(answer["teamStat"]);
    // Same order as the names bound in declareBindings; a swap here would put a figure under
    // another's heading.
    const std::pair<std::string, int> values[] = {{stat.batAvg, stat.batAvgRank},
                                                  {stat.pitEra, stat.pitEraRank},
                                                  {std::to_string(stat.batHr), stat.batHrRank},
                                                  {std::to_string(stat.pitK), stat.pitKRank}};
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const auto& [value, rank] = values[i];
        figures_[i].value.setText(value);
        figures_[i].rank.setText(fmt::format("({})", QorUtils::getLocalizeRank(rank))).setColor(leagueRankColor(rank));
    }
}

void LeagueResultScene::onOpened() {
    playOpening();
    revealStandings();
}

void LeagueResultScene::onClickedOkBtn() {
    // Only a first place in a grade with neither tutorial nor post-season sets the champion mark;
    // second place there, or first place before a post-season, just moves on. The mark is set
    // before the move.
    if (grade_.endsWithRegularSeason() && standings_.rankByTeamId[team_.teamId] == 1) {
        sceneMgr().setVpTest(kHandOverChampion);
    }
    // The league never returns to this stage, so neither does the way back.
    sceneMgr().replaceCurrentOnNextMove();
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed);
}

}  // namespace pennant
