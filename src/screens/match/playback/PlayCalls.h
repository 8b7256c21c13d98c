#pragma once

#include <array>
#include <optional>

#include "playengine/BEngine.h"
#include "screens/match/playback/Pace.h"

namespace pennant {

class ParkView;

/// The umpire's calls over bases and fielders, and the sounds of bat and ball.
class PlayCalls {
public:
    /// `baseMarks` holds the layouts of the four calls over the bases.
    PlayCalls(BEngine& engine, ParkView& park, View baseMarks, const Pace& pace);

    /// Once a frame, after the engine's steps.
    void update();
    /// An out is still being shown, so the match waits.
    bool isDelaying() const { return delay_ > 0; }
    /// Forgets the calls of the last play.
    void clear();
    /// A call over a base has faded; its base can take another one, unless the runner was safe.
    void cbEndAction();

private:
    void playHitSound();
    void defenderStateAni();
    void baseStateAni();
    void showCall(View layout, PlayMark mark);

    BEngine& engine_;
    ParkView& park_;
    View baseMarks_;
    const Pace& pace_;
    std::array<bool, field::kFielderCount> isDefenderMarked_{};
    std::array<bool, field::kBaseCount> isBaseMarked_{};
    std::array<std::optional<int>, field::kBaseCount> pendingBases_;
    int delay_ = 0;
};

}  // namespace pennant
