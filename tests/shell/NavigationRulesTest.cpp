/*
 * Table tests for two sets of rules that need neither stage nor server: the back stack, which
 * decides what to fetch on the way back and what lies beneath the shop, and the routing of a
 * server answer to an action and a screen. A back entry pairs the screen shown with the scene to
 * fetch on returning to it, and the two may differ. Rows do not depend on each other, as each
 * builds its own stack or parses its own answer.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "shell/BackStack.h"
#include "shell/Routing.h"

namespace pennant {
namespace {

using enum SceneIndex;
using Action = Route::Action;
using Entries = std::vector<BackEntry>;

// Pushes from oldest to newest, so the last entry listed is the screen the player is on.
BackStack stackOf(const Entries& entries) {
    BackStack stack;
    for (const BackEntry& entry : entries) stack.push(entry.scene, entry.refetch);
    return stack;
}

TEST(BackStack, GoesBackToWhereThePlayerExpects) {
    const BackEntry lobby{Main, Main};
    const BackEntry league{LeagueMain, LeagueState};
    // Here fetch is what goBack returns and after is the stack it leaves. A refetch of None falls
    // back to the scene itself, as with TeamLobby. From the league's main screen the way leads to
    // the lobby, even past a Roster in between. A result screen below the shop is skipped together
    // with the league under it, while a ladder match still loading there turns into LadderMain.
    const struct {
        Entries before;
        SceneIndex fetch;
        Entries after;
    } cases[] = {
        {{lobby, league, {Leaders, Leaders}}, LeagueState, {lobby, league}},
        {{lobby, {TeamLobby, None}, {Skill, Skill}}, TeamLobby, {lobby, {TeamLobby, None}}},
        {{lobby, {Roster, Roster}, league}, Main, {lobby}},
        {{lobby, league, {CommonGameResult, None}, {Shop, Shop}}, Main, {lobby}},
        {{lobby, {GameLoading, LadderState}}, Main, {lobby}},
        {{lobby, {GameLoading, LadderState}, {Shop, Shop}}, LadderState, {lobby, {LadderMain, LadderState}}},
    };
    for (const auto& [before, fetch, after] : cases) {
        BackStack stack = stackOf(before);
        EXPECT_EQ(stack.goBack(), fetch) << static_cast<int>(before.back().scene);
        EXPECT_EQ(stack.entries(), after);
    }
}

TEST(BackStack, TheWayBackFromTheShopNeverAdvancesTheLeagueOrReplaysAResult) {
    const BackEntry lobby{Main, Main};
    const BackEntry shopLobby{ShopLobby, ShopLobby};
    // Each pair holds the stack before and after. Award keeps its place but swaps LeagueProceed
    // for LeagueState, so returning to it reads the league without moving it on. Play and result
    // screens are removed. An existing shop lobby is reused and a Shop above it dropped, so
    // repeated visits do not pile up.
    const std::pair<Entries, Entries> cases[] = {
        {{lobby, {Award, LeagueProceed}}, {lobby, {Award, LeagueState}, shopLobby}},
        {{lobby, {GamePlay, None}, {CommonGameResult, None}}, {lobby, shopLobby}},
        {{lobby, shopLobby}, {lobby, shopLobby}},
        {{lobby, shopLobby, {Shop, Shop}}, {lobby, shopLobby}},
    };
    for (const auto& [before, after] : cases) {
        BackStack stack = stackOf(before);
        stack.prepareForShop();
        EXPECT_EQ(stack.entries(), after);
    }
}

TEST(Routing, TheServersStateNamesTheScreen) {
    // The status alone does not settle the route. REST_DONE is sent again in mode PR but is
    // unknown in PS; TITLE_HOLDER leads a champion to ChampionDirect; OWNER_VISIT starts the
    // off-season unless its screen is already the current one.
    const struct {
        SceneIndex fetch;
        const char* answer;
        Route route;
        SceneIndex current = Main;
        bool champion = false;
    } cases[] = {
        {LeagueState, R"({"league":{"status":"READY","leagueMode":"PR"}})", {Action::Move, LeagueMain}},
        {LeagueState, R"({"league":{"status":"READY","leagueMode":"PS"}})", {Action::Move, PostSeasonMain}},
        {LeagueState, R"({"league":{"status":"REST_DONE","leagueMode":"PR"}})", {Action::SendAgain}},
        {LeagueState, R"({"league":{"status":"REST_DONE","leagueMode":"PS"}})", {Action::UnknownStatus}},
        {LeagueState, R"({})", {Action::UnknownStatus}},
        {LeagueProceed, R"({"league":{"status":"TITLE_HOLDER"}})", {Action::Move, TitleHolder}},
        {LeagueProceed, R"({"league":{"status":"TITLE_HOLDER"}})", {Action::Move, ChampionDirect}, Main, true},
        {LeagueState, R"({"league":{"status":"OWNER_VISIT"}})", {Action::OffSeason, NoScreen, kStepOwnerVisit}},
        {LeagueState, R"({"league":{"status":"OWNER_VISIT"}})", {Action::Move, OwnerVisit}, OwnerVisit},
        {Schedule, R"({"league":{"leagueMode":"PS","psMode":"WS"}})", {Action::Move, WorldSeriesMatch}},
        {Schedule, R"({"league":{}})", {Action::Move, Schedule}},
        {LadderState, R"({})", {Action::Move, GameLoading}},
        {LadderState, R"({"mode":"JOIN","joinInfo":{"groups":[{},{"joinable":true}]}})", {Action::Move, LadderEnter}},
        {LadderState, R"({"mode":"JOIN","joinInfo":{"groups":[{},{},{"joinable":true}]}})", {Action::LadderClosed}},
        {LadderState, R"({"mode":"PLAY","playInfo":{"resumeMatchTeamId":7}})", {Action::ResumeLadderMatch}},
        {LadderState, R"({"mode":"PLAY"})", {Action::Stay}},
        {LadderState, R"({"mode":4})", {Action::Stay}},
        {OtherTeamLeagueRoster, R"({})", {Action::Move, Roster}},
        {None, R"({})", {Action::Ignore}},
    };
    // For the ladder, a joinable group in second place opens LadderEnter, but one in third place
    // leaves the ladder closed. A mode that is a number, not a string, results in Stay, like PLAY
    // without a match to resume.
    for (const auto& row : cases) {
        // The parse result is dereferenced unchecked, so each row's answer must be valid JSON.
        EXPECT_EQ(routeAnswer(row.fetch, *JSONNode::parse(row.answer), row.current, row.champion), row.route)
            << row.answer;
    }
}

}  // namespace
}  // namespace pennant
