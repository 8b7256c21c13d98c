/*
 * Turns a gain of experience into a loop of deferred steps. A gain blocks touches and leaves a
 * step that update() runs once the bar has stopped counting; check() then lifts the block and asks
 * for a level-up that is due. celebrate() blocks again for the bar's animation, and celebrated()
 * counts the kept answer and leads to next(), which either asks again or runs what was left for
 * the end.
 */
#include "shell/LevelUpChain.h"

#include <utility>

#include "api/GameApi.h"
#include "model/LvUpReward.h"
#include "shell/Openers.h"
#include "shell/TopScene.h"

namespace pennant {

bool LevelUpChain::afterExpIsCounted(Callback<> step) {
    if (!bar_.isCounting(TopSceneType::Exp)) return false;
    block_.block();
    onExpCounted_ = std::move(step);
    return true;
}

void LevelUpChain::update(bool countingExp) {
    if (!countingExp) onExpCounted_.take()();
}

bool LevelUpChain::countReward(const JSONNode& answer) {
    bar_.UpdateAllData(answer, true);
    return afterExpIsCounted({this, &LevelUpChain::check});
}

bool LevelUpChain::check() {
    // check() can also be called directly; dropping the waiting step keeps update() from running
    // it a second time.
    onExpCounted_.reset();
    block_.lift();
    if (bar_.team().maxLv || !bar_.team().lvUp) return false;
    const auto onError = [this] {
        bar_.SetTopTouchEnable(true);
        return false;
    };
    if (!GameApi::levelUpGet({this, &LevelUpChain::processLevelUp, onError})) return false;
    // The bar takes no touches while the request is open; both the answer and the error handler
    // turn them on again.
    bar_.SetTopTouchEnable(false);
    return true;
}

void LevelUpChain::processLevelUp(const JSONNode& answer) {
    bar_.SetTopTouchEnable(true);
    const LvUpReward reward(answer["lvUpReward"]);
    if (!reward.bonusCode.empty()) openers().levelUpPopup(reward);
}

void LevelUpChain::celebrate(const JSONNode& levelUp) {
    levelUp_ = levelUp;
    block_.block();
    bar_.aniStart(TopSceneType::Level, false);
}

void LevelUpChain::celebrated() {
    block_.lift();
    // Taking the answer out leaves an empty one behind, so the same rewards are not counted again.
    const JSONNode answer = std::exchange(levelUp_, JSONNode());
    if (!answer.empty()) bar_.countAfterNewLevel(answer);
    // When no experience is counting there is nothing to wait for, so the chain goes on at once.
    if (!afterExpIsCounted({this, &LevelUpChain::next})) next();
}

void LevelUpChain::next() {
    if (!check()) afterLast_.take()();
}

}  // namespace pennant
