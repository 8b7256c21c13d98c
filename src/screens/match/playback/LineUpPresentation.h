#pragma once

#include "screens/match/playback/MatchProgress.h"
#include "widget/View.h"

namespace pennant {

/// Fills the line-up layout with one club's starters, each at his place on the diamond.
void setLineUpPlayersInfo(View layout, const MatchProgress& match, TeamType club);

}  // namespace pennant
