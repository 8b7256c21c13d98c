#pragma once

#include <array>
#include <string>
#include <utility>

#include "model/GameResult.h"
#include "playengine/B3DNode.h"

namespace pennant {

/// The places of the line-up presentation, in the order of the engine's fielders, then the designated hitter.
inline constexpr int kLineUpPlaceCount = 10;
inline constexpr int kDesignatedHitterPlace = 9;

/// Who bats and who pitches as the playback goes on. Any list of the result may be short or name strangers.
class MatchProgress {
public:
    /// Stands for the pitcher where a place in the batting order is asked for.
    static constexpr int kPitcherIndex = -1;
    static constexpr int kBattersInOrder = 9;

    MatchProgress() = default;
    MatchProgress(GameResult result, int myTeamId);

    const GameResult& result() const { return result_; }
    const GameSide& side(TeamType club) const { return result_.side(club); }
    bool isUsers(TeamType club) const { return (club == TeamType::Home) == isUserHome_; }
    TeamType batting() const { return batting_; }
    TeamType fielding() const { return batting_ == TeamType::Home ? TeamType::Away : TeamType::Home; }
    /// 1 in the first inning.
    int inningNumber() const { return inning_ + 1; }
    int battingIndex(TeamType club) const { return stateOf(club).battingIndex; }

    /// The player at a place of the batting order, or the current pitcher; 0 when there is none.
    int getPlayerId(int index, TeamType club) const;
    /// Null for a player whom the result does not list.
    const GamePlayer* findPlayer(int playerId, TeamType club) const;
    const GamePlayer* playerAt(int index, TeamType club) const { return findPlayer(getPlayerId(index, club), club); }
    const GamePlayer* batter() const { return playerAt(battingIndex(batting_), batting_); }
    /// The starters by place, 0 where there is none.
    std::array<int, kLineUpPlaceCount> lineUp(TeamType club) const;
    /// The starter at one of the engine's fielder indices; 0 for the pitcher, who wears no costume.
    int getPlayerIdForChristMasEvent(int fielder, TeamType club) const;
    bool wearsCostume(int playerId, TeamType club) const;

    void nextBatter();
    void nextHalfInning();
    /// True once for each batter who comes up to the plate: at the start, and after each change of batter.
    bool takeNewBatter() { return std::exchange(isNewBatter_, false); }
    /// Counts a pitching change of the fielding club; `takeTheMound` completes it.
    void announcePitcher(int playerId);
    /// The announced pitcher, or else the one whose turn it is in the result's list; 0 when there is none.
    int duePitcherId() const;
    /// Makes him the fielding club's pitcher, if there is one.
    void takeTheMound();

private:
    struct ClubState {
        int battingIndex = 0;
        int pitcherId = 0;
        size_t pitcherChanges = 0;
    };

    ClubState& stateOf(TeamType club) { return clubs_[static_cast<int>(club)]; }
    const ClubState& stateOf(TeamType club) const { return clubs_[static_cast<int>(club)]; }

    GameResult result_;
    bool isUserHome_ = false;
    std::array<ClubState, 2> clubs_;
    TeamType batting_ = TeamType::Away;
    int inning_ = 0;
    int newPitcherId_ = kAbsent;
    bool isNewBatter_ = true;
};

/// "HOME" or "AWAY", as the layouts' switches name the clubs.
const char* sideName(TeamType club);

}  // namespace pennant
