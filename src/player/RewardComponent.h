#pragma once

#include <string>

#include "base/Callback.h"
#include "model/Reward.h"

namespace pennant {

/// Shows what a reward holds besides plain amounts, one popup after another: skills, each player, Live cards.
/// A screen or popup keeps one as a member; the chain stops when that owner goes.
class RewardComponent : public virtual Trackable {
public:
    /// Starts the chain, or starts it over. `onEnd` comes at once when there is nothing to show.
    void createReward(Reward reward, Callback<> onEnd = {});
    /// The same after a `RewardPopup` that lists the whole reward.
    void showReward(Reward reward, Callback<> onEnd = {}, const std::string& title = {});
    /// From the start of a chain to its end.
    bool isBusy() const { return step_ != Step::Idle; }

private:
    enum class Step { Idle, Skills, Players, Pack, End };

    void begin(Reward reward, Callback<> onEnd);
    void createNowOrder();
    /// What a popup of the present chain calls when it closes.
    Callback<> whenClosed();

    Reward reward_;
    Step step_ = Step::Idle;
    std::size_t playerIndex_ = 0;
    int chainNumber_ = 0;
    Callback<> onEnd_;
};

}  // namespace pennant
