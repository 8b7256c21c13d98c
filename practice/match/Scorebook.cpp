#include "practice/match/Scorebook.h"

#include <algorithm>

namespace practice::match {

namespace field = pennant::field;
using pennant::BEngine;
using enum Outcome;

namespace {

constexpr int kOutsForStartersWin = 15;
constexpr int kOutsForQualityStart = 18;
constexpr int kEarnedRunsInQualityStart = 3;
constexpr int kLargestLeadToSave = 3;

}  // namespace

Scorebook::Scorebook(const Lineup& away, const Lineup& home) : lineups_{&away, &home} {
    for (const Side side : {kAway, kHome}) {
        bringIn(side, lineups_[side]->pitchers.front().id);
        for (const Batter& batter : lineups_[side]->order)
            lineOf(side, batter.id ? batter.id : onTheMound(side).playerId);
    }
}

void Scorebook::bringIn(Side side, int pitcherId) {
    match_.clubs[side].pitching.push_back({.playerId = pitcherId});
    leadAtEntry_[side] = leadOf(side);
}

std::array<int, 4> Scorebook::runnerSpeeds(const BEngine& engine) const {
    std::array<int, 4> speeds{};
    for (int slot = 0; slot < field::kAttackerCount; ++slot) {
        if (engine.getAttacker(slot).isRunning) speeds[engine.getAttacker(slot).srcBase] = runners_[slot].speed;
    }
    return speeds;
}

BattingLine& Scorebook::lineOf(Side side, int playerId) {
    std::vector<BattingLine>& lines = match_.clubs[side].batting;
    const auto line = std::ranges::find(lines, playerId, &BattingLine::playerId);
    return line != lines.end() ? *line : lines.emplace_back(BattingLine{.playerId = playerId});
}

void Scorebook::enter(const BEngine& before, const Play& play, int orderIndex) {
    batting_ = battingSide(before);
    inning_ = before.getInningCount();
    for (BoxScore& club : match_.clubs) club.innings.resize(inning_ + 1);
    std::vector<PitchingLine>& staff = match_.clubs[opponentOf(batting_)].pitching;
    staff.back().outs += play.staged.outs;

    if (!pennant::keepsBatter(play.record.playKey)) {
        const Batter& batter = lineups_[batting_]->order[orderIndex];
        const int playerId = batter.id ? batter.id : onTheMound(batting_).playerId;
        runners_[before.getBatterIdx()] = {playerId, batter.speed, staff.size() - 1, play.outcome != Error};
        enterBatter(before, play, playerId);
    }
    if (pennant::isSteal(play.record.playKey)) enterSteals(before, play);
    if (play.outcome == Error) enterError(play.staged.erringFielder);
    enterRuns(before, play);
}

void Scorebook::note(Moment::Kind kind, int playerId, const BEngine& before, const Play& play, int fromBase) {
    const Side fielding = opponentOf(batting_);
    match_.clubs[batting_].moments.push_back({.kind = kind,
                                              .playerId = playerId,
                                              .pitcherId = onTheMound(fielding).playerId,
                                              .catcherId = lineups_[fielding]->fielderIds.front(),
                                              .inning = static_cast<int>(inning_) + 1,
                                              .outs = before.getOut_count(),
                                              .runs = play.staged.runs,
                                              .fromBase = fromBase});
}

void Scorebook::enterBatter(const BEngine& before, const Play& play, int playerId) {
    const Outcome outcome = play.outcome;
    const int bases = basesOfHit(outcome);
    const bool isHit = bases > 0;
    const bool isHomeRun = bases == 4;
    const bool isStrikeout = outcome <= StrikeoutReaching;
    const bool isSacrificeFly = play.staged.wasCaught && play.staged.runs > 0;
    const bool isAtBat = outcome != Walk && outcome != HitByPitch && outcome != SacrificeBunt && !isSacrificeFly;
    const bool isInScoringPosition = before.isBaseRunner(field::kSecond) || before.isBaseRunner(field::kThird);
    const int rbis = isStrikeout || outcome == Error || outcome == DoublePlay ? 0 : play.staged.runs;

    BattingLine& batter = lineOf(batting_, playerId);
    ++batter.plateAppearances;
    batter.atBats += isAtBat;
    batter.hits += isHit;
    batter.doubles += outcome == Double;
    batter.triples += outcome == Triple;
    batter.homeRuns += isHomeRun;
    batter.rbis += rbis;
    batter.twoOutRbis += before.getOut_count() == 2 ? rbis : 0;
    batter.walks += outcome == Walk;
    batter.hitByPitch += outcome == HitByPitch;
    batter.strikeouts += isStrikeout;
    batter.sacrificeHits += outcome == SacrificeBunt;
    batter.sacrificeFlies += isSacrificeFly;
    batter.doublePlays += outcome == DoublePlay;
    batter.rispAtBats += isAtBat && isInScoringPosition;
    batter.rispHits += isHit && isInScoringPosition;

    PitchingLine& pitcher = match_.clubs[opponentOf(batting_)].pitching.back();
    ++pitcher.battersFaced;
    pitcher.hits += isHit;
    pitcher.homeRuns += isHomeRun;
    pitcher.walks += outcome == Walk;
    pitcher.hitBatters += outcome == HitByPitch;
    pitcher.strikeouts += isStrikeout;
    pitcher.flyOuts += play.staged.wasCaught;
    pitcher.groundOuts += outcome >= GroundOut && outcome <= SacrificeBunt;

    inningOf(batting_).hits += isHit;
    inningOf(batting_).walks += outcome == Walk;
    if (bases > 1)
        note(std::array{Moment::kDouble, Moment::kTriple, Moment::kHomeRun}[bases - 2], playerId, before, play);
    if (outcome == HitByPitch) note(Moment::kHitByPitch, playerId, before, play);
}

void Scorebook::enterSteals(const BEngine& before, const Play& play) {
    for (int slot = 0; slot < field::kAttackerCount; ++slot) {
        const int fromBase = before.getAttacker(slot).srcBase;
        if (fromBase == play.after.getAttacker(slot).srcBase) continue;
        const bool isCaught = play.staged.wasPutOut[slot];
        BattingLine& runner = lineOf(batting_, runners_[slot].playerId);
        ++(isCaught ? runner.caughtStealing : runner.steals);
        note(isCaught ? Moment::kCaughtStealing : Moment::kSteal, runner.playerId, before, play, fromBase);
    }
}

void Scorebook::enterError(int fielder) {
    const Side fielding = opponentOf(batting_);
    ++inningOf(fielding).errors;
    const bool isPitcher = fielder == field::kPitcher;
    ++lineOf(fielding, isPitcher ? onTheMound(fielding).playerId : lineups_[fielding]->fielderIds[fielder - 1]).errors;
}

/// The runs of a play belong to the leading runners who were not put out.
void Scorebook::enterRuns(const BEngine& before, const Play& play) {
    std::array slots{0, 1, 2, 3};
    // The batter's slot is the first of those without a base, so he follows the runners.
    std::ranges::stable_sort(slots, std::greater{}, [&](int slot) { return before.getAttacker(slot).srcBase; });
    int runs = play.staged.runs;
    for (const int slot : slots) {
        if (play.staged.wasPutOut[slot] || runs-- <= 0) continue;
        enterRun(runners_[slot], runners_[slot].isEarned && play.outcome != Error && play.outcome != PassedBall);
    }
}

void Scorebook::enterRun(const Runner& runner, bool isEarned) {
    ++match_.clubs[batting_].runs;
    ++inningOf(batting_).runs;
    ++lineOf(batting_, runner.playerId).runs;
    PitchingLine& pitcher = match_.clubs[opponentOf(batting_)].pitching[runner.chargedTo];
    ++pitcher.runs;
    pitcher.earnedRuns += isEarned;
    if (leadOf(batting_) == 1) {
        winnerOfRecord_ = match_.clubs[batting_].pitching.size() - 1;
        loserOfRecord_ = runner.chargedTo;
    }
}

Match Scorebook::close() {
    match_.winner = leadOf(kHome) > 0 ? kHome : kAway;
    match_.isWalkOff = match_.winner == kHome && batting_ == kHome;
    if (batting_ == kAway) inningOf(kHome).runs = -1;

    for (const Side side : {kAway, kHome}) {
        // Every batter who came up was put out, scored or was left on base.
        BoxScore& club = match_.clubs[side];
        club.leftOnBase = -club.runs;
        for (const PitchingLine& line : match_.clubs[opponentOf(side)].pitching) {
            club.leftOnBase += line.battersFaced - line.outs;
        }
        PitchingLine& starter = club.pitching.front();
        starter.isQualityStart =
            starter.outs >= kOutsForQualityStart && starter.earnedRuns <= kEarnedRunsInQualityStart;
    }
    awardDecisions();
    match_.manOfTheMatchId = chooseManOfTheMatch();
    return std::move(match_);
}

void Scorebook::awardDecisions() {
    const std::vector<PitchingLine>& staff = match_.clubs[match_.winner].pitching;
    const bool leftTooEarly = winnerOfRecord_ == 0 && staff.front().outs < kOutsForStartersWin && staff.size() > 1;
    const size_t winner = leftTooEarly ? 1 : winnerOfRecord_;
    match_.winningPitcherId = staff[winner].playerId;
    match_.losingPitcherId = match_.clubs[opponentOf(match_.winner)].pitching[loserOfRecord_].playerId;
    const int lead = leadAtEntry_[match_.winner];
    if (winner + 1 < staff.size() && lead > 0 && lead <= kLargestLeadToSave) {
        match_.savingPitcherId = staff.back().playerId;
    }
}

int Scorebook::chooseManOfTheMatch() const {
    const BoxScore& club = match_.clubs[match_.winner];
    std::vector<std::pair<int, int>> merits;
    for (const BattingLine& line : club.batting) {
        merits.emplace_back(3 * (line.hits + line.homeRuns) + 4 * line.rbis + 2 * line.runs, line.playerId);
    }
    for (const PitchingLine& line : club.pitching) {
        merits.emplace_back(line.outs + line.strikeouts / 2 - 4 * line.runs, line.playerId);
    }
    return std::ranges::max(merits).second;
}

}  // namespace practice::match
