#pragma once

#include <array>
#include <string>

#include "playengine/BEngine.h"
#include "playengine/BEngineReplayData.h"

/// Plays staged with nobody watching, as fast as they go.
namespace pennant {

/// What became of a play, beyond what the engine shows once it is over.
struct StagedPlay {
    int steps = 0;
    int outs = 0;
    int runs = 0;
    /// By attacker slot.
    std::array<bool, field::kAttackerCount> wasPutOut{};
    bool wasCaught = false;
    bool wasHomeRun = false;
    bool wasFoul = false;
    /// Whether any fielder got a hand on the batted ball.
    bool wasFielded = false;
    int erringFielder = field::kNoFielder;
};

/// Runs the record's play to its end; a third out leaves the change of sides to the caller.
StagedPlay stagePlay(BEngine& engine, const ReplayRecord& record);

/// Changes sides if the last play made the third out.
void changeSidesIfDue(BEngine& engine);

/// The occupied bases, such as "1-3" for runners on first and third.
std::string basesText(const BEngine& engine);

}  // namespace pennant
