/*
 * Runs a recorded play on the engine in fixed steps without drawing, and gathers what happened.
 * `stagePlay` compares outs and runs before and after, while `watch` collects during the play what
 * cannot be read afterwards. Call `changeSidesIfDue` after `stagePlay`, since the outs are counted
 * from the engine before the sides change.
 */
#include "playengine/Staging.h"

namespace pennant {

using namespace field;

namespace {

int totalRuns(const BEngine& engine) {
    return engine.getSumScore(BattingSide::Away) + engine.getSumScore(BattingSide::Home);
}

/// Notes what the engine forgets when the play ends.
void watch(const BEngine& engine, StagedPlay& play) {
    for (int slot = 0; slot < kAttackerCount; ++slot) {
        // Results are or-ed in, so a state that lasts a single step is still remembered.
        play.wasPutOut[slot] |= engine.getAttacker(slot).getState() == PlayerState::Out;
    }
    for (int fielder = 0; fielder < kFielderCount; ++fielder) {
        const PlayMark mark = engine.getDefender(fielder).defenderState;
        play.wasCaught |= mark == PlayMark::Out;
        if (mark == PlayMark::Other) play.erringFielder = fielder;
    }
    play.wasHomeRun |= engine.isHomeRun();
    play.wasFoul |= engine.getBall().isFoul();
    // Comes after the loop over the fielders, so that an error noted in this same step counts as a
    // touch.
    play.wasFielded |= !engine.getBall().isLoose() || play.erringFielder != kNoFielder;
}

}  // namespace

StagedPlay stagePlay(BEngine& engine, const ReplayRecord& record) {
    const int outsBefore = engine.getOut_count();
    // Summing both sides gives the play's runs without asking who is batting.
    const int runsBefore = totalRuns(engine);
    StagedPlay play;
    engine.initBaseState();
    BEngineReplayData(engine).process(record);
    for (; !engine.isCanPlay(); ++play.steps) {
        engine.update(kEngineStep);
        // Checked after the update, so steps outside live play count toward `steps` but are not
        // watched.
        if (engine.isPlayBall()) watch(engine, play);
    }
    play.outs = engine.getOut_count() - outsBefore;
    play.runs = totalRuns(engine) - runsBefore;
    return play;
}

void changeSidesIfDue(BEngine& engine) {
    if (engine.getOut_count() < kOutsPerInning) return;
    engine.changeSides();
    while (!engine.isCanPlay()) engine.update(kEngineStep);
}

std::string basesText(const BEngine& engine) {
    std::string text = "123";
    for (int base = kFirst; base <= kThird; ++base) {
        // With a runner on second alone the text becomes "-2-".
        if (!engine.isBaseRunner(base)) text[base - kFirst] = '-';
    }
    return text;
}

}  // namespace pennant
