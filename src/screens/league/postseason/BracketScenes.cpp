/*
 * Shows the postseason as name slots, grids of results and a line for the winner. The base class
 * reads the bracket and the user's club, sets up the bottom bar and handles OK. Derived scenes
 * call its setUp first, because filling slots and grids relies on that data. The league's bracket
 * then hides its parts and lets timeline callbacks bring them in; the final shows everything at
 * once.
 */
#include "screens/league/postseason/BracketScenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "layouts/league/postseason.h"
#include "model/MyTeam.h"
#include "screens/league/LeagueModels.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr const char* kMatchSlotLayout = "server/ccbi/brackets/match_slot_01.ccbi";

namespace Slot = layouts::match_slot_01;
namespace Name = layouts::NameSlot;

/// Seconds between the entrances of neighbours.
constexpr float kStagger = 0.1F;

// A cancelled game has no winner, so no side is selected and both marks show a dash in the "lose"
// look.
void applyCancelMatch(View slot) {
    slot.child(Slot::kSide).select("");
    for (const Slot::Tags mark : {Slot::kLeftMark, Slot::kRightMark})
        slot.child(mark).select("lose").label(0).setText("-");
}

void applyMatchScoreWinLoseInfo(View slot, const PostSeason& game, int homeSlot) {
    const bool isRight = rightSideWon(game, homeSlot);
    // The higher score goes to the side that won, whoever played at home. With 3 for the home
    // club, 5 for the visitors and a win on the right, the left shows 3 and the right 5. The pair
    // holds references to the scores, so its arguments must not become temporaries.
    const auto [low, high] = std::minmax(game.homeScore, game.awayScore);
    const int left = isRight ? low : high;
    const int right = isRight ? high : low;
    slot.child(Slot::kSide).select(isRight ? "RIGHT" : "LEFT");
    slot.child(Slot::kLeftMark).select(left > right ? "win" : "lose").label(0).setNumber(left);
    slot.child(Slot::kRightMark).select(left > right ? "lose" : "win").label(0).setNumber(right);
}

void enterOneByOne(const auto& nodes, float delay) {
    for (const View& node : nodes) {
        node.playWith("in", {.delay = delay});
        delay += kStagger;
    }
}

/// Binds "ccbiSlot1", "ccbiSlot2" and so on.
void bindNumbered(Bindings& bind, const char* name, auto& views) {
    int number = 0;
    for (View& view : views) bind.member(fmt::format("{}{}", name, ++number), view);
}

}  // namespace

void BracketScene::declareBindings(Bindings& bind) {
    bind.member("ccbiMatchLineSwitch", lineSwitch_);
    bind.member("ccbiBarTitle", barTitle_);
    bind.button("onClickedOkBtn", &BracketScene::onClickedOkBtn);
}

void BracketScene::setUp(const JSONNode& answer) {
    bracket_ = Bracket(answer);
    ownTeamId_ = MyTeam(answer["team"]).teamId;

    const bool isSchedule = arrival().fetch == SceneIndex::Schedule;
    // A context's bar has no OK, which a step of the season needs whatever was handed over.
    if (isSchedule) bottomBar().setContext(bottomBar().getBottomPlag());
    bottomBar().setTabsVisible(isSchedule);
    bottomBar().setActionVisible(!isSchedule);
    barTitle_.setVisible(!isSchedule);
}

void BracketScene::applyPlayerSlot(View slot, const LeagueTeam* club) {
    if (!club) return;
    const bool isOwnClub = club->teamId == ownTeamId_;
    // Remembered for the OK button. If no slot shows the user's club this stays null, and OK moves
    // on without the trophy.
    if (isOwnClub) ownClub_ = club;
    showClubName(slot.child(Name::kNameSwitch).select(isOwnClub).child(0), club->teamCode, club->teamName, isOwnClub);
}

void BracketScene::applyMatch(View grid, const JSONNode& games, int gameNo) {
    for (const PostSeason& game : listOf<PostSeason>(games)) {
        // The number tells series of one stage apart, not games within a series: the league's
        // bracket passes 1 and 2 for its division series. Games neither cancelled nor finished get
        // no row.
        if (game.gameNo != gameNo) continue;
        if (game.isCancelled()) {
            applyCancelMatch(addRow(grid, kMatchSlotLayout));
        } else if (game.isFinished()) {
            applyMatchScoreWinLoseInfo(addRow(grid, kMatchSlotLayout), game, bracket_.slotOfTeam(game.homeTeamId));
        }
    }
    refreshList(grid);
}

void BracketScene::onClickedOkBtn() {
    // The null test must come first, since isTitleWon takes a reference.
    if (ownClub_ && isTitleWon(*ownClub_)) sceneMgr().setVpTest(kHandOverChampion);
    sceneMgr().replaceCurrentOnNextMove();
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed);
}

void PostSeasonMatchScene::declareBindings(Bindings& bind) {
    BracketScene::declareBindings(bind);
    bind.member("ccbiMyLeagueTitleSwitch", leagueSwitch_);
    bind.member("ccbiDivisionSeries1ScoreGrid", grids_[0]);
    bind.member("ccbiDivisionSeries2ScoreGrid", grids_[1]);
    bind.member("ccbiChampionSeriesScoreGrid", grids_[2]);
    bindNumbered(bind, "ccbiSlot", slots_);
    bind.timeline("ccbiAppearedNameSlot", [this] { enterOneByOne(slots_, 0); });
    // The delay starts afresh for each grid, so the three fill side by side and not one after
    // another.
    bind.timeline("ccbiAppearedSlot", [this] {
        for (const View& grid : grids_) enterOneByOne(grid.children(), kStagger);
    });
    // Undoes the scale of 0 from setUp; without that the line would play its entrance unseen.
    bind.timeline("ccbiAppearedMatchLine", [this] { lineSwitch_.parent().setScale(1).play("in"); });
}

void PostSeasonMatchScene::setUp(const JSONNode& answer) {
    BracketScene::setUp(answer);
    // Where no world series follows, winning this bracket is already the title; otherwise
    // isTitleWon stays false here.
    endsWithLeague_ = LeagueGrades(answer["league"]["leagueGradeInfo"]).worldSeriesYN == "N";
    if (const MyTeam team(answer["team"]); team.realTeam) leagueSwitch_.select(team.realTeam->leagueCode);

    // Slots are numbered from 1, so index 0 shows slot 1. They stay transparent until their
    // timeline callback plays "in".
    for (int i = 0; i < std::ssize(slots_); ++i) applyPlayerSlot(slots_[i].setOpacity(0), bracket_.clubInSlot(i + 1));
    for (const int series : {1, 2}) applyMatch(grids_[series - 1], answer["games"]["DS"], series);
    // The league's final shows from its first game on; its numbered columns go with it.
    const std::string& mode = bracket_.league.psMode;
    if (mode == "CS") applyMatch(grids_.back(), answer["games"]["CS"], 1);
    // In a mode other than "CS" or "DS" the column keeps its visibility from the layout.
    if (mode == "CS" || mode == "DS") grids_.back().parent().setVisible(mode == "CS");
    // Has to follow the applyMatch calls, because the rows that it hides are created there.
    for (const View& grid : grids_) {
        for (const View& cell : grid.children()) cell.setOpacity(0);
    }

    // The kind picks the outer case, and the variant picks one in the switch nested in it. If
    // there is no line yet, both stay untouched.
    if (const auto line = bracket_.matchLine()) lineSwitch_.select(line->kind).child(0).select(line->variant);
    lineSwitch_.parent().setScale(0);
}

bool PostSeasonMatchScene::isTitleWon(const LeagueTeam& ownClub) const {
    return endsWithLeague_ && ownClub.psRank == kLeagueChampion;
}

void WorldSeriesMatchScene::declareBindings(Bindings& bind) {
    BracketScene::declareBindings(bind);
    bind.member("ccbiMatchGrid", grid_);
    bindNumbered(bind, "ccbiSlot", slots_);
    bindNumbered(bind, "ccbiCrest", crests_);
}

void WorldSeriesMatchScene::setUp(const JSONNode& answer) {
    BracketScene::setUp(answer);
    applyMatch(grid_, answer["games"]["WS"], 1);
    // Until the final is decided the line keeps its initial case; then the champion's slot number
    // selects it.
    if (const LeagueTeam* champion = bracket_.seriesChampion()) lineSwitch_.select(champion->wsSlotNo);
    for (int i = 0; i < std::ssize(slots_); ++i) {
        const LeagueTeam* club = bracket_.clubInSlot(i + 1);
        applyPlayerSlot(slots_[i], club);
        // Unlike applyPlayerSlot, which accepts null, the crest needs a club to read the code
        // from.
        if (club) TeamController::setTeamCodeSprite(crests_[i], club->teamCode, TeamLogoType::L);
    }
}

}  // namespace pennant
