#pragma once

#include <filesystem>
#include <vector>

#include "base/Json.h"

/// The figures of how long the game takes to read an answer and to open what it shows.
namespace pennant::bench {

/// Our reader's time over the ordered reference reader's, on the same answer of 2 MB.
double jsonRatio();
/// How much longer the league's standings take to open with 16,000 clubs than with 4,000, less a plain open of
/// each; 4 is linear. Each is the median of several opens, timed in the rendering thread's own CPU.
double listGrowth();
/// Gives each screen of the survey `first_open_ms`: its opening as a player first meets it after a start, with
/// none of its pictures decoded, as the slowest frame from the one that shows it until the game has settled on it
/// with every picture drawn that it asked for. Each journey starts afresh, in a context of its own, and the texture
/// cache is emptied as each request goes out, so the screen that the request leads to finds none but those it has
/// asked for since; of the journeys that meet a screen, the median first opening counts.
void addFirstOpens(JSONNode& screens, const std::vector<std::filesystem::path>& journeys);

}  // namespace pennant::bench
