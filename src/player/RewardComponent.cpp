/*
 * Runs a reward's popups as a chain of steps. Each popup's close callback calls `createNowOrder`
 * again, which falls through steps with nothing to show. The step or player index advances before
 * a popup opens, so its closing always continues with what comes next.
 */
#include "player/RewardComponent.h"

#include "model/Player.h"
#include "model/Skill.h"
#include "player/RewardPopup.h"
#include "player/ScoutResultPopups.h"
#include "player/SkillResultPopups.h"
#include "shell/Openers.h"

namespace pennant {

void RewardComponent::createReward(Reward reward, Callback<> onEnd) {
    begin(std::move(reward), std::move(onEnd));
    createNowOrder();
}

void RewardComponent::showReward(Reward reward, Callback<> onEnd, const std::string& title) {
    begin(std::move(reward), std::move(onEnd));
    openPopup<RewardPopup>(reward_, title)->setCloseCallback(whenClosed());
}

void RewardComponent::begin(Reward reward, Callback<> onEnd) {
    reward_ = std::move(reward);
    onEnd_ = std::move(onEnd);
    step_ = Step::Skills;
    playerIndex_ = 0;
    // Callbacks of an earlier chain hold the old number, so closing a leftover popup can't push
    // the new chain forward.
    ++chainNumber_;
}

Callback<> RewardComponent::whenClosed() {
    return {this, [this, chain = chainNumber_] {
                if (chain == chainNumber_) createNowOrder();
            }};
}

void RewardComponent::createNowOrder() {
    if (step_ == Step::Skills) {
        step_ = Step::Players;
        if (reward_.skillBundle && !reward_.skillBundle->skills.empty())
            return openPopup<SuccessBuySkillPopup>(*reward_.skillBundle)->setCloseCallback(whenClosed());
    }
    if (step_ == Step::Players) {
        const auto& bundle = reward_.playerGetBundle;
        if (bundle && playerIndex_ < bundle->players.size())
            return openScoutResultPopup(*bundle->players[playerIndex_++], false)->setCloseCallback(whenClosed());
        step_ = Step::Pack;
    }
    if (step_ == Step::Pack) {
        step_ = Step::End;
        if (reward_.livePlayerGetBundle)
            return openers().cardPackPopup(*reward_.livePlayerGetBundle, reward_.livePackImgPath, whenClosed());
    }
    // Idle is set and the callback taken out before it runs, so `onEnd` may itself start another
    // chain.
    step_ = Step::Idle;
    onEnd_.take()();
}

}  // namespace pennant
