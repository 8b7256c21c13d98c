/*
 * Fills the post-season lobby from the server's answer and stages its entrance. setUp writes the
 * grade, the round, the match-up and one row for each game, and leaves the grid of rows hidden.
 * onOpened then blocks touches and plays the opening, whose timeline callbacks lift the block,
 * show the grid and bring in its rows one after another. The animations of the match-up panel
 * start from the same callbacks.
 */
#include "screens/league/postseason/PostSeasonMainScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/league/postseason.h"
#include "model/MyTeam.h"
#include "model/Reading.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr const char* kScoreBarLayout = "server/ccbi/ui_league_post_robby/score_bar_03.ccbi";

namespace Bar = layouts::score_bar_03;

// Sorts the score into the user's runs and the opponent's. A user's club that is not the away team
// is taken to be the home team.
void showResult(View bar, const PostSeason& game, int ownTeamId) {
    const auto [own, opponent] = game.awayTeamId == ownTeamId ? std::pair(game.awayScore, game.homeScore)
                                                              : std::pair(game.homeScore, game.awayScore);
    // A level score counts as a loss.
    const bool isWin = own > opponent;
    // The cases are named after the side that is lit, and the user's runs stand where the visitors' would.
    const View runs = bar.child(Bar::kRuns).select(isWin ? "AWAY" : "HOME");
    runs.label(Bar::kOwnRuns).setNumber(own);
    runs.label(Bar::kOpponentRuns).setNumber(opponent);
    bar.child(Bar::kResult).select(isWin ? "WIN" : "LOSE");
}

// The switch has one case for the user's club and another for any other, and the name goes into
// the first child of the case selected.
void applyTeamName(View nameSwitch, const GameTeam& club, int ownTeamId) {
    const bool isOwnClub = club.teamId == ownTeamId;
    showClubName(nameSwitch.select(isOwnClub).child(0), club.teamCode, club.teamName, isOwnClub);
}

}  // namespace

void PostSeasonMainScene::declareBindings(Bindings& bind) {
    matchUp_.declareBindings(bind, "PitcherCard");
    bind.member("ccbiMyLeagueGradeNode", gradeNode_);
    bind.member("ccbiPSeasonTypeSwitch", typeSwitch_);
    bind.member("ccbiMatchResultGrid", grid_);
    bind.member("ccbiMyTeamSwitch", myTeamSwitch_);
    bind.member("ccbiEnemyTeamSwitch", enemyTeamSwitch_);
    bind.member("ccbiMatchLabel", matchLabel_);
    bind.button("onClickedStartBtn", [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::GameLoading); });
    bind.button("onClickedOK", [this] { GameApi::proceedLeague({this, [](const JSONNode&) {}}); });
    bind.timeline("ccbStartAniCallback", [this] {
        opening_.lift();
        // The grid has been hidden since applyMatchResult, so it has to be shown before its rows
        // can appear. The back effect waits until the reveal has finished, while the franchise
        // animation starts at once.
        reveal_.start(grid_.show(), {this, [this] { matchUp_.animBackEffect(); }});
        matchUp_.animFranchise();
    });
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
}

void PostSeasonMainScene::setUp(const JSONNode& answer) {
    topBar().setFeedCnt(answer);
    bottomBar().setContext(kPostSeasonContext);

    const MyTeam team(answer["team"]);
    const League league(answer["league"]);
    const auto game = optionalIfFilled<GameInfo>(answer["mainInfo"]);
    gradeNode_.child(0).select(LeagueGrades(answer["league"]["leagueGradeInfo"]).leagueGrade);
    // The case is named by the league's code followed by the mode, so both parts must match a case
    // of the layout. Without a real team the switch stays as the layout has it.
    if (team.realTeam) typeSwitch_.select(team.realTeam->leagueCode + league.psMode);
    const bool isBestOfSeven = league.psMode == "CS" || league.psMode == "WS";
    // Shows the next game against the longest the series can run: game 3 reads "3 / 7" in "CS" or
    // "WS", and "3 / 5" in any other mode.
    matchLabel_.setText(fmt::format("{} / {}", league.nextRoundNo, isBestOfSeven ? 7 : 5));
    matchUp_.show(game, team.teamId);
    // The panel has already been given the empty match above. The names and rows below all need a
    // game, so they are left alone.
    if (!game) return;

    const bool isAway = game->away.team.teamId == team.teamId;
    applyTeamName(myTeamSwitch_, (isAway ? game->away : game->home).team, team.teamId);
    applyTeamName(enemyTeamSwitch_, (isAway ? game->home : game->away).team, team.teamId);
    applyMatchResult(listOf<PostSeason>(answer["mainInfo"]["games"]), team.teamId, league.nextRoundNo);
}

void PostSeasonMainScene::applyMatchResult(const PostSeasonList& games, int ownTeamId, int nextGame) {
    for (const PostSeason& game : games) {
        const View bar = addRow(grid_, kScoreBarLayout);
        // The new row is already counted, so the first one is numbered 1. The number follows the
        // position in the list, whereas the stripe and the marker go by dayNo.
        bar.label(Bar::kNumber).setNumber(grid_.childCount());
        bar.child(Bar::kStripe).select(game.dayNo % 2);
        bar.child(Bar::kNextMarker).setVisible(game.dayNo == nextGame);
        if (game.isFinished()) showResult(bar, game, ownTeamId);
    }
    refreshList(grid_.hide());
}

void PostSeasonMainScene::onOpened() {
    // The block must be in place before the animation starts, since ccbStartAniCallback is what
    // lifts it.
    opening_.block();
    playOpening();
}

}  // namespace pennant
