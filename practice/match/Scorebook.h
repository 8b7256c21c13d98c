#pragma once

#include "practice/match/Match.h"
#include "practice/match/Play.h"

namespace practice::match {

constexpr Side opponentOf(Side side) {
    return side == kAway ? kHome : kAway;
}

inline Side battingSide(const pennant::BEngine& engine) {
    return engine.getBattingSide() == pennant::BattingSide::Away ? kAway : kHome;
}

/// The official scorer: turns staged plays into line score, box score and decisions.
class Scorebook {
public:
    Scorebook(const Lineup& away, const Lineup& home);

    void bringIn(Side side, int pitcherId);
    /// Scores `play`, which began on `before` with the batter at `orderIndex` up.
    void enter(const pennant::BEngine& before, const Play& play, int orderIndex);
    /// The finished match, all but its replay.
    Match close();

    const PitchingLine& onTheMound(Side side) const { return match_.clubs[side].pitching.back(); }
    /// The club's runs less its opponent's.
    int leadOf(Side side) const { return match_.clubs[side].runs - match_.clubs[opponentOf(side)].runs; }
    /// The runners' speed ratings, by base.
    std::array<int, 4> runnerSpeeds(const pennant::BEngine& engine) const;

private:
    /// The player in one of the engine's attacker slots.
    struct Runner {
        int playerId = 0;
        int speed = 0;
        size_t chargedTo = 0;  ///< the pitcher who let him on, as an index of the pitching lines
        bool isEarned = true;
    };

    BattingLine& lineOf(Side side, int playerId);
    Inning& inningOf(Side side) { return match_.clubs[side].innings[inning_]; }
    void note(Moment::Kind kind, int playerId, const pennant::BEngine& before, const Play& play, int fromBase = 0);
    void enterBatter(const pennant::BEngine& before, const Play& play, int playerId);
    void enterSteals(const pennant::BEngine& before, const Play& play);
    void enterRuns(const pennant::BEngine& before, const Play& play);
    void enterRun(const Runner& runner, bool isEarned);
    void enterError(int fielder);
    void awardDecisions();
    int chooseManOfTheMatch() const;

    std::array<const Lineup*, 2> lineups_;
    Match match_;
    std::array<Runner, 4> runners_;
    Side batting_ = kAway;
    size_t inning_ = 0;
    /// The lead that each club's last pitcher was given.
    std::array<int, 2> leadAtEntry_{};
    /// As things stand since the lead last changed hands.
    size_t winnerOfRecord_ = 0;
    size_t loserOfRecord_ = 0;
};

}  // namespace practice::match
