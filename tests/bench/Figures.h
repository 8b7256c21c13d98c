#pragma once

#include "base/Json.h"

/// The figures that belong to no screen.
namespace pennant::bench {

/// From the start of the process to the game's first picture; measure it before anything else.
double startMs();
/// A frame of one full-screen textured quad.
double floorMs();
/// CPU time and draw calls of 2,000 sprites and 200 labels.
JSONNode crowdedScene();
/// How much the heap grows over that many trips from the lobby and back, after the first 20.
double growthKb(int roundTrips);
/// How many times faster than real time a match is staged.
double replaySpeed();
double peakRssMb();

}  // namespace pennant::bench
