#pragma once

#include "base/Json.h"

/// The figures of what is drawn: still screens and long lists.
namespace pennant::bench {

/// How many frames a second the team menu, a screen on which nothing moves, draws.
int idleDraws();
/// A news feed and a schedule of 500 items each, beside the same screens as the practice server fills them.
JSONNode longLists();

}  // namespace pennant::bench
