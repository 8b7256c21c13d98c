#pragma once

#include <span>
#include <string>

#include "screens/match/playback/MatchProgress.h"
#include "screens/match/playback/Pace.h"

namespace pennant {

/// The boost items of the match, on the user's side of the screen.
class BoostSlots {
public:
    /// `ui` is the playing interface.
    BoostSlots(View ui, const MatchProgress& match, const Pace& pace);

    /// Lights up the items that a record names.
    void animBoosts(std::span<const std::string> codes);
    /// Names the item behind a tapped button.
    void onClickedBoost(View button);

private:
    std::span<const GameBoosting> items_;
    const Pace& pace_;
    View cells_;
    View bubble_;
};

}  // namespace pennant
