#pragma once

#include <cstdint>
#include <string>

namespace pennant::driver {

class Pilot;

/// Taps through terms, download and sign-in as far as `goal`: "title", "modes", "manager" or "live".
void enter(Pilot& pilot, const std::string& goal);

/// Watches the playback to its end; fails unless the result screen then shows the score board's last score.
void watchMatch(Pilot& pilot);

/// Random taps, drags, back keys and waits; restarts the game when it quits. Fails at a dead end: a place that
/// neither waiting, the back key nor any button leaves.
void monkey(Pilot& pilot, int actions, std::uint64_t seed);

}  // namespace pennant::driver
