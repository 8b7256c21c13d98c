#pragma once

#include "model/SceneIndex.h"

namespace pennant {

/// The flow that a screen was opened from. It travels from screen to screen as an int, alone or
/// added to a tab number, and picks the variant of the bottom bar.
enum ContextCode : int {
    kNoContext = 0,
    kLeagueContext = 1111,
    kPostSeasonContext = 2111,
    kLadderContext = 3111,
    kLadderRewardContext = 4111,
};

/// The context code within a handed-over int, which may also carry a tab in its higher digits; 0 when it has none.
int contextCodeIn(int handedOver);

/// Tags of the bottom bar's buttons.
enum BarButton : int {
    kBarNone = -1,
    kBarHub = 1,  ///< Back to the league or the ladder.
    kBarSchedule = 2,
    kBarNews = 3,
    kBarLeaders = 4,
    kBarLeaderBoard = 6,
    kBarLadderRecord = 7,
    kBarRoster = 8,
    kBarPlayerRegister = 9,
    kBarBattingOrder = 11,
    kBarPlayerList = 12,
    kBarTeamLobby = 13,
    kBarSkills = 14,
    kBarTeamInfo = 15,
    kBarManagerInfo = 17,
    kBarFranchise = 18,
    kBarDraft = 19,
    kBarMarket = 20,
    kBarMarketRecruit = 21,
    kBarMarketRequest = 22,
    kBarSelectLeague = 23,
    kBarSelectTeam = 24,
    kBarShopLobby = 26,
    kBarFriendList = 32,
    kBarFriendInvite = 33,
    kBarFriendAdd = 34,
    kBarFriendRequests = 35,
    kBarBoxScore = 41,
    kBarResult = 42,
};

/// Faces of the action button at the bar's right end, and the callback that each one calls.
enum class ActionFace {
    None = -1,
    Start = 0,    ///< "onClickedStartBtn"
    Watch = 1,    ///< "onClickedStartBtn": plays the match that is being loaded.
    Join = 2,     ///< "onClickedStartBtn"
    Ok = 3,       ///< "onClickedOkBtn"
    Skip = 4,     ///< "onClickedOkBtn"
    Waiting = 5,  ///< An OK that cannot be pressed yet.
    Play = 6,     ///< "onClickedStartBtn": on to the next match.
};

/// How the bar looks on one screen; -1 stands for "none".
struct BarLook {
    int outer = -1;
    int inner = -1;
    BarButton selected = kBarNone;
    ActionFace action = ActionFace::None;
};

/// The look for a screen opened in a context.
BarLook barLookFor(SceneIndex scene, int contextCode);

/// Where a bar button leads; NoScreen for the hub button and for buttons that switch pages.
SceneIndex sceneOfBarButton(int buttonTag);

/// The fetch that the hub button starts in a context; NoScreen without a context.
SceneIndex hubOfContext(int contextCode);

}  // namespace pennant
