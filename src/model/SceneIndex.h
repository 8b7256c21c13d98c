#pragma once

namespace pennant {

/// Names a general-manager screen, or a fetch whose answer decides the screen.
enum class SceneIndex : int {
    Main = 0,
    Roster = 1,
    TeamLobby = 2,
    ShopLobby = 3,
    ManagerInfo = 4,
    BattingOrder = 5,
    PlayerList = 6,
    PlayerRegister = 7,
    Draft = 8,
    FAMarket = 9,
    LeagueSeasonPreview = 10,
    LeagueMain = 11,
    LeaderBoard = 12,
    Schedule = 13,
    ManagerRoom = 14,
    Franchise = 15,
    Leaders = 16,
    LadderRecord = 17,
    Skill = 18,
    Shop = 19,
    TeamInfo = 20,
    TeamHistory = 21,
    ScoutLobby = 22,
    LadderEnter = 23,
    LadderMain = 24,
    OwnerVisit = 25,
    ManagerAppoint = 26,
    PlayerRenewal = 27,
    NonTenderFA = 28,
    PostSeasonMain = 29,
    PostSeasonMatch = 30,
    GameLoading = 31,
    CommonGameResult = 32,
    BoxScore = 33,  ///< A page of the match result; never moved to.
    PlayerLevelUp = 34,
    LeagueResult = 35,
    SelectLeague = 36,
    TitleHolder = 37,
    Award = 38,
    WorldSeriesMatch = 39,
    SeasonReward = 40,
    LadderRanking = 41,  ///< Has a layout name only; never moved to.
    SelectTeam = 42,     ///< Shown directly, outside the scene manager's moves.
    FriendList = 43,
    FriendInvite = 44,
    FriendAddTo = 45,
    FriendRequested = 46,
    GamePlay = 47,
    OffSeasonMain = 48,
    ChampionDirect = 49,
    Title = 50,
    Trade = 51,
    NoScreen = 52,  ///< What an empty back stack reports.

    // Fetches without a screen of their own.
    LadderState = 53,
    LeagueProceed = 54,
    LeagueState = 55,
    OtherTeamLobby = 56,
    OtherTeamInfo = 57,
    OtherTeamHistory = 58,
    OtherTeamManager = 59,
    OtherTeamFranchise = 60,
    OtherTeamRoster = 61,
    OtherTeamLeagueRoster = 62,

    None = 63,
};

}  // namespace pennant
