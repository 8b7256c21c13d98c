/*
 * Plays a match to its end, one play at a time, from a seed and two lineups. Each round of the
 * loop changes sides if due, considers a new pitcher, then tries a running play and otherwise
 * completes a plate appearance. A drawn outcome counts only once it can be staged on the engine;
 * then the scorebook, the replay text and the engine move on together. Wishes do not steer the
 * play: whole matches are written from successive seeds until one fits or the tries run out.
 */
#include "practice/match/Match.h"

#include <algorithm>

#include "practice/match/Odds.h"
#include "practice/match/Scorebook.h"

namespace practice::match {

using pennant::BEngine;
using pennant::Random;
using pennant::ReplayRecord;

namespace {

// The engine counts innings from 0.
constexpr int kNinthInning = 8;
constexpr int kSeedsPerWish = 300;
constexpr double kSkillChance = 0.08;
constexpr double kBoostChance = 0.05;

/// Manages both clubs through one match.
class Writer {
public:
    Writer(uint64_t seed, const Lineup& away, const Lineup& home)
        : random_(seed), lineups_{&away, &home}, scorebook_(away, home) {}

    Match write() {
        while (!isOver()) {
            // Read before the sides change, while the finished half-inning's third out still
            // stands. The empty replay covers the very first half-inning.
            const bool startsHalfInning = replay_.empty() || engine_.getOut_count() == pennant::kOutsPerInning;
            changeSidesIfDue(engine_);
            considerPitchingChange(startsHalfInning);
            if (!tryRunningPlay()) playPlateAppearance();
        }
        Match match = scorebook_.close();
        match.replay = std::move(replay_);
        return match;
    }

private:
    Side batting() const { return battingSide(engine_); }
    Side fielding() const { return opponentOf(batting()); }
    const Batter& batter() const { return lineups_[batting()]->order[orderIndex_[batting()]]; }
    const Pitcher& pitcher() const { return lineups_[fielding()]->pitchers[pitcherIndex_[fielding()]]; }

    bool isOver() const {
        const bool endsLateHalfInning =
            engine_.getOut_count() == pennant::kOutsPerInning && engine_.getInningCount() >= kNinthInning;
        // After the top half, the fielding club is the home club, which need not bat if it leads;
        // after the bottom half it is the away club, which has won if it leads. A tie gives a lead
        // of 0 and the match goes on.
        return engine_.isFinished() || (endsLateHalfInning && scorebook_.leadOf(fielding()) > 0);
    }

    /// The pitcher who should be on the mound now, as an index of the staff.
    size_t choosePitcher(bool startsHalfInning) const {
        const size_t current = pitcherIndex_[fielding()];
        const size_t closer = lineups_[fielding()]->pitchers.size() - 1;
        const int lead = scorebook_.leadOf(fielding());
        const bool isLate = engine_.getInningCount() >= kNinthInning;
        if (startsHalfInning && isLate && lead >= 1 && lead <= 3) return closer;

        const PitchingLine& line = scorebook_.onTheMound(fielding());
        const bool isStarter = current == 0;
        // With stamina 65, a starter is good for 16 + 8 = 24 batters and a reliever for 3 + 2 = 5.
        // In the middle of a half-inning both get 3 more, but the limits on runs hold at any time.
        const int batters = isStarter ? 16 + pitcher().stamina / 8 : 3 + pitcher().stamina / 30;
        const bool isSpent =
            line.battersFaced >= batters + (startsHalfInning ? 0 : 3) || line.runs >= (isStarter ? 6 : 3);
        const size_t next = std::min(current + 1, closer);
        // Before the ninth, a spent reliever stays in if only the closer is left, while a spent
        // starter may give way even to him. A spent closer stays, because next cannot go past the
        // end of the staff.
        return isSpent && (next < closer || isLate || isStarter) ? next : current;
    }

    void considerPitchingChange(bool startsHalfInning) {
        const size_t choice = choosePitcher(startsHalfInning);
        if (choice == pitcherIndex_[fielding()]) return;
        // Set first, because pitcher() looks up the new man through this index below.
        pitcherIndex_[fielding()] = choice;
        scorebook_.bringIn(fielding(), pitcher().id);
        append({.playKey = pennant::REPLAY_KEY_PITCHER_CHANGE,
                .isRightBatter = batter().batsRight,
                .isRightBatterAfterChange = batter().batsRight,
                .newPitcherId = pitcher().id});
    }

    bool tryRunningPlay() {
        const auto outcome = drawRunningPlay(engine_, scorebook_.runnerSpeeds(engine_), pitcher(), random_);
        // False also when the drawn play cannot be staged; the batter's turn then follows in the
        // same round. After a successful one the loop starts over with the same batter, since a
        // third out may have ended the half-inning.
        return outcome && tryPlay(*outcome);
    }

    void playPlateAppearance() {
        // Kept from before the play, because batting() reads the engine, which tryPlay replaces.
        const Side side = batting();
        Outcome outcome = drawPlateAppearance(engine_, batter(), pitcher(), random_);
        while (!tryPlay(outcome)) outcome = plainerThan(outcome);
        orderIndex_[side] = (orderIndex_[side] + 1) % static_cast<int>(lineups_[side]->order.size());
    }

    bool tryPlay(Outcome outcome) {
        std::optional<Play> play = findPlay(engine_, outcome, dressRecord(outcome), random_);
        if (!play) return false;
        // The scorebook needs the engine as it stood before the play, so the engine is replaced
        // last. When no play is found, nothing but the random sequence has moved.
        scorebook_.enter(engine_, *play, orderIndex_[batting()]);
        append(play->record);
        engine_ = std::move(play->after);
        return true;
    }

    /// The parts of a record that are only for show: the count, and the skills and boosts that light up.
    ReplayRecord dressRecord(Outcome outcome) {
        ReplayRecord record{.isRightBatter = batter().batsRight};
        record.ballCount = outcome == Outcome::Walk ? 3 : random_.below(4);
        // Leans on the order of Outcome: everything up to StrikeoutReaching is treated as a
        // strikeout and shows two strikes.
        record.strikeCount = outcome <= Outcome::StrikeoutReaching ? 2 : random_.below(3);
        const auto lightUp = [this](std::string& token, const std::string& code, double chance) {
            // The chance is drawn even for an empty code, so a missing skill does not shift the
            // later draws.
            if (random_.chance(chance) && !code.empty()) token = code;
        };
        for (size_t i = 0; i < 2; ++i) {
            lightUp(record.skillCodes[i], batter().skillCodes[i], kSkillChance);
            lightUp(record.skillCodes[2 + i], pitcher().skillCodes[i], kSkillChance);
        }
        // Both clubs share the same boost slots, so a home boost that lights up replaces an away
        // boost in that slot.
        for (const Lineup* lineup : lineups_) {
            for (size_t i = 0; i < std::min(lineup->boostCodes.size(), record.boostCodes.size()); ++i) {
                lightUp(record.boostCodes[i], lineup->boostCodes[i], kBoostChance);
            }
        }
        return record;
    }

    void append(const ReplayRecord& record) {
        if (!replay_.empty()) replay_ += ',';
        replay_ += toTokens(record);
    }

    Random random_;
    // Only pointers are held, so both lineups must outlive the writer.
    std::array<const Lineup*, 2> lineups_;
    Scorebook scorebook_;
    BEngine engine_;
    std::array<int, 2> orderIndex_{};
    std::array<size_t, 2> pitcherIndex_{};
    std::string replay_;
};

bool fulfils(const Match& match, const Wish& wish) {
    return match.winner == wish.winner.value_or(match.winner) && (!wish.extraInnings || match.hasExtraInnings()) &&
           (!wish.walkOff || match.isWalkOff);
}

}  // namespace

Match writeMatch(uint64_t seed, const Lineup& away, const Lineup& home, const Wish& wish) {
    Random seeds(seed);
    for (int tries = 1;; ++tries) {
        Match match = Writer(seeds.next(), away, home).write();
        // The last try is returned even if it misses the wish. An empty wish accepts the first
        // match.
        if (fulfils(match, wish) || tries == kSeedsPerWish) return match;
    }
}

}  // namespace practice::match
