#pragma once

namespace pennant {

/// Where a profile was opened from. It decides the figures on the card and the buttons under it.
enum PlayerProfileType : int {
    PROFILE_MY_ROSTER = 0,
    PROFILE_LEAGUE_MY_TEAM = 1,
    PROFILE_RENEWAL = 2,
    PROFILE_OTHER_ROSTER = 3,
    PROFILE_LEAGUE_OTHER_TEAM = 4,
    PROFILE_FA_MARKET = 5,
    /// A player in the player box.
    PROFILE_PLAYER_REGISTER = 6,
    /// Awards, leaders, title holders and season rewards.
    PROFILE_LEAGUE_RECORD = 7,
    /// The draft, non-tendered free agents and trades.
    PROFILE_CANDIDATE = 8,
};

}  // namespace pennant
