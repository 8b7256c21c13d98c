#pragma once

#include "base/Callback.h"
#include "base/Json.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

class TopScene;

/// The level-ups that rewards and matches bring, one after the other: the experience is counted, the level-up that is
/// due is asked for, its popup and the bar celebrate it, and the next one follows; after the last, what the match
/// result left to go on with runs. The top bar owns it and offers its steps under their old names.
class LevelUpChain : public virtual Trackable {
public:
    explicit LevelUpChain(TopScene& bar) : bar_(bar) {}

    /// Counts to the club of a reward's answer. When that gains experience, blocks touches until it is counted,
    /// checks for a level-up then, and returns true.
    bool countReward(const JSONNode& answer);
    /// Asks for the level-up that is due, if one is; its answer opens the level-up popup.
    bool check();
    /// Celebrates the new level on the bar; `levelUp` is the answer that granted it.
    void celebrate(const JSONNode& levelUp);
    /// The celebration has ended: counts to the club of the level-up's answer and goes on with `next`.
    void celebrated();
    /// Runs once, when the chain finds no further level-up: the match result's way on.
    void goOnWith(Callback<> afterLast) { afterLast_ = std::move(afterLast); }
    /// The next level-up, or else what `goOnWith` left.
    void next();
    /// Each frame, once the experience is no longer counting, takes the step that waited for it.
    void update(bool countingExp);

private:
    bool afterExpIsCounted(Callback<> step);
    void processLevelUp(const JSONNode& answer);

    TopScene& bar_;
    /// Waits for the experience counter.
    Callback<> onExpCounted_;
    Callback<> afterLast_;
    /// Of the level-up being celebrated.
    JSONNode levelUp_;
    TouchBlock block_;
};

}  // namespace pennant
