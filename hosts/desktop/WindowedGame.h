#pragma once

#include "hosts/desktop/GameOptions.h"

namespace pennant {

/// Plays the game in a window until it quits or the window is closed.
void playInWindow(const GameOptions& options);

}  // namespace pennant
