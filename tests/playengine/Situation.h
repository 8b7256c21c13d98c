#pragma once

#include "playengine/Staging.h"

namespace pennant {

inline ReplayRecord recordOf(ReplayKey key) {
    return {.playKey = key, .isRightBatter = true};
}

/// An engine in the top of the first with runners as in "1-3", brought there by real plays.
inline BEngine situation(std::string_view bases, int outs = 0) {
    BEngine engine;
    for (int base = field::kThird; base >= field::kFirst; --base) {
        // A walk pushes a runner from first on; a wild pitch moves up all.
        const bool isOccupied = bases[base - 1] != '-';
        if (!isOccupied || engine.isBaseRunner(field::kSecond)) stagePlay(engine, recordOf(REPLAY_KEY_WILDPITCH));
        if (isOccupied) stagePlay(engine, recordOf(REPLAY_KEY_BB));
    }
    engine.setOut_count(outs);
    return engine;
}

}  // namespace pennant
