#pragma once

#include <cstdint>
#include <string>

namespace pennant::driver {

class Pilot;

/// Taps through terms, download and sign-in as far as `goal`: "title", "modes", "manager" or "live".
void enter(Pilot& pilot, const std::string& goal);

/// Random taps, drags, back keys and waits; restarts the game when it quits.
void monkey(Pilot& pilot, int actions, std::uint64_t seed);

}  // namespace pennant::driver
