/*
 * Answers the bottom bar's questions from two constant tables: how the bar looks for a screen in a
 * context, and which screen a button opens. A handed-over int is first reduced to its context code
 * by contextCodeIn, and barLookFor pairs such a code with the scene to pick a row. The hub button
 * has no fixed destination, so hubOfContext works it out from the context instead. The functions
 * keep no state, and both tables are searched from the top, so the first match counts.
 */
#include "shell/BottomBarTable.h"

#include <utility>

namespace pennant {
namespace {

using enum SceneIndex;

// As an outer or inner variant, -1 makes BottomScene::setContext skip the selection, so the layout
// keeps the variant it already shows.
constexpr int kNone = -1;
/// Inner variants that are not named after the one screen that shows them.
constexpr int kLeagueTabs = 0;
constexpr int kPlain = 1;
/// Outer variants, which only the news room's layout has.
constexpr int kOuterLeague = 0;
constexpr int kOuterLadder = 1;
constexpr int kLadderRewardTabs = 2;

struct Row {
    SceneIndex scene;
    int context;
    BarLook look;
};

// SceneIndex and ActionFace both have a None, so a second using enum for ActionFace would clash
// with the one above; these names keep the rows short without it.
constexpr ActionFace kOk = ActionFace::Ok;
constexpr ActionFace kPlay = ActionFace::Play;

// Each look lists outer variant, inner variant, selected tab and action face, and trailing parts
// left out take BarLook's defaults. {TeamLobby, kNoContext, {kNone, 13}} therefore shows inner
// variant 13 with no tab marked and no action button. A scene may have one row per context, as
// ManagerRoom does for all five codes. A second row with the same scene and context would never be
// reached.
constexpr Row kRows[] = {
    {Roster, kNoContext, {kNone, kNone, kBarRoster}},
    {TeamLobby, kNoContext, {kNone, 13}},
    {ShopLobby, kNoContext, {kNone, 26}},
    {ManagerInfo, kNoContext, {kNone, 17}},
    {BattingOrder, kNoContext, {kNone, kNone, kBarBattingOrder}},
    {PlayerList, kNoContext, {kNone, kNone, kBarPlayerList}},
    {PlayerRegister, kNoContext, {kNone, kNone, kBarPlayerRegister}},
    {Draft, kNoContext, {kNone, 19}},
    {FAMarket, kNoContext, {kNone, 20, kBarMarketRecruit}},
    {LeagueSeasonPreview, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {LeaderBoard, kNoContext, {kNone, 6}},
    {Schedule, kNoContext, {kNone, 2}},
    {ManagerRoom, kNoContext, {kOuterLeague, 3, kBarNone, kOk}},
    {Franchise, kNoContext, {kNone, 18}},
    {Leaders, kNoContext, {kNone, 4}},
    {LadderRecord, kNoContext, {kNone, 7}},
    {Skill, kNoContext, {kNone, 14}},
    {Shop, kNoContext, {kNone, 26}},
    {TeamInfo, kNoContext, {kNone, 15}},
    {TeamHistory, kNoContext, {kNone, 16}},
    {ScoutLobby, kNoContext, {kNone, 10}},
    {LadderEnter, kNoContext, {kNone, kPlain}},
    {OwnerVisit, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {ManagerAppoint, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {PlayerRenewal, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {NonTenderFA, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {PostSeasonMatch, kNoContext, {kNone, 2, kBarNone, kOk}},
    {GameLoading, kNoContext, {kNone, kNone, kBarNone, ActionFace::Watch}},
    {CommonGameResult, kNoContext, {kNone, kNone, kBarResult, kOk}},
    {BoxScore, kNoContext, {kNone, kNone, kBarBoxScore}},
    {LeagueResult, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {SelectLeague, kNoContext, {kNone, kPlain}},
    {TitleHolder, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {Award, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {WorldSeriesMatch, kNoContext, {kNone, 2, kBarNone, kOk}},
    {SeasonReward, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {SelectTeam, kNoContext, {kNone, kNone, kBarSelectTeam}},
    {FriendList, kNoContext, {kNone, kNone, kBarFriendList}},
    {FriendInvite, kNoContext, {kNone, kNone, kBarFriendInvite}},
    {FriendAddTo, kNoContext, {kNone, kNone, kBarFriendAdd}},
    {FriendRequested, kNoContext, {kNone, kNone, kBarFriendRequests}},
    {OffSeasonMain, kNoContext, {kNone, kPlain, kBarNone, kOk}},
    {ChampionDirect, kNoContext, {kNone, kNone, kBarNone, kOk}},

    {LeagueMain, kLeagueContext, {kNone, kLeagueTabs, kBarHub, kPlay}},
    {Schedule, kLeagueContext, {kNone, kLeagueTabs, kBarSchedule}},
    {ManagerRoom, kLeagueContext, {kOuterLeague, kLeagueTabs, kBarNews}},
    {Leaders, kLeagueContext, {kNone, kLeagueTabs, kBarLeaders}},

    {PostSeasonMain, kPostSeasonContext, {kNone, kLeagueTabs, kBarHub, kPlay}},
    {PostSeasonMatch, kPostSeasonContext, {kNone, kLeagueTabs, kBarSchedule}},
    {WorldSeriesMatch, kPostSeasonContext, {kNone, kLeagueTabs, kBarSchedule}},
    {ManagerRoom, kPostSeasonContext, {kOuterLeague, kLeagueTabs, kBarNews}},
    {Leaders, kPostSeasonContext, {kNone, kLeagueTabs, kBarLeaders}},

    {LadderMain, kLadderContext, {kNone, kLeagueTabs, kBarHub, kPlay}},
    {LeaderBoard, kLadderContext, {kNone, kLeagueTabs, kBarLeaderBoard}},
    {ManagerRoom, kLadderContext, {kOuterLadder, kLeagueTabs, kBarNews}},
    {LadderRecord, kLadderContext, {kNone, kLeagueTabs, kBarLadderRecord}},

    {LadderMain, kLadderRewardContext, {kNone, kLadderRewardTabs, kBarHub, kOk}},
    {LeaderBoard, kLadderRewardContext, {kNone, kLadderRewardTabs, kBarLeaderBoard}},
    {ManagerRoom, kLadderRewardContext, {kOuterLadder, kLadderRewardTabs, kBarNews}},
    {LadderRecord, kLadderRewardContext, {kNone, kLadderRewardTabs, kBarLadderRecord}},
};

// A button left out here, such as kBarMarketRecruit or kBarSelectTeam, yields NoScreen, which
// CommonScene::onClickedBottomBtn takes as a tap that moves nowhere.
constexpr std::pair<BarButton, SceneIndex> kDestinations[] = {
    {kBarSchedule, Schedule},
    {kBarNews, ManagerRoom},
    {kBarLeaders, Leaders},
    {kBarLeaderBoard, LeaderBoard},
    {kBarLadderRecord, LadderRecord},
    {kBarRoster, Roster},
    {kBarPlayerRegister, PlayerRegister},
    {kBarBattingOrder, BattingOrder},
    {kBarPlayerList, PlayerList},
    {kBarTeamLobby, TeamLobby},
    {kBarSkills, Skill},
    {kBarTeamInfo, TeamInfo},
    {kBarManagerInfo, ManagerInfo},
    {kBarFranchise, Franchise},
    {kBarDraft, Draft},
    {kBarMarket, FAMarket},
    {kBarSelectLeague, SelectLeague},
    {kBarShopLobby, ShopLobby},
    {kBarFriendList, FriendList},
    {kBarFriendInvite, FriendInvite},
    {kBarFriendAdd, FriendAddTo},
    {kBarFriendRequests, FriendRequested},
    {kBarBoxScore, BoxScore},
    {kBarResult, CommonGameResult},
};

}  // namespace

int contextCodeIn(int handedOver) {
    constexpr int kContextCodeLimit = 10000;
    // 23111 % 10000 leaves 3111, the ladder's code, and drops the tab 2. A negative int has a zero
    // or negative remainder, which matches none of the codes below.
    const int code = handedOver % kContextCodeLimit;
    const bool known =
        code == kLeagueContext || code == kPostSeasonContext || code == kLadderContext || code == kLadderRewardContext;
    return known ? code : kNoContext;
}

BarLook barLookFor(SceneIndex scene, int contextCode) {
    for (const Row& row : kRows) {
        if (row.scene == scene && row.context == contextCode) return row.look;
    }
    // There is no fallback to the scene's kNoContext row: Roster with kLeagueContext gets the
    // default look, with no variant chosen, no tab marked and no action button.
    return {};
}

SceneIndex sceneOfBarButton(int buttonTag) {
    for (const auto& [button, scene] : kDestinations) {
        if (button == buttonTag) return scene;
    }
    return NoScreen;
}

SceneIndex hubOfContext(int contextCode) {
    // This test comes before the reduction, so NoScreen is returned for exactly 0. Both ladder
    // codes lead to LadderState and the rest, the post-season included, to LeagueState; 13111 is
    // reduced to 3111 and gives LadderState.
    if (contextCode == kNoContext) return NoScreen;
    const int flow = contextCodeIn(contextCode);
    return flow == kLadderContext || flow == kLadderRewardContext ? LadderState : LeagueState;
}

}  // namespace pennant
