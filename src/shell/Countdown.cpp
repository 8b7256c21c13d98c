/*
 * Counts down to a game-clock time on a node's frame timer. onTick runs once at the start and then
 * whenever the whole second changes; onEnd runs once, after the time is over and no request or
 * move is under way.
 */
#include "shell/Countdown.h"

#include <algorithm>

#include "api/ApiServer.h"
#include "base/TimeUnits.h"
#include "services/GameContext.h"
#include "shell/SceneMgr.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr const char* kTimerKey = "countdown";

std::int64_t msLeft(std::int64_t endTime) {
    return std::max<std::int64_t>(0, endTime - GameContext::getInstance()->time);
}

/// -1 once the time is over, so that the end is a change too.
std::int64_t secondOf(std::int64_t left) {
    // With 1500 ms left this is 1, with 999 it is 0, and at the end -1.
    return left > 0 ? left / kMsPerSecond : -1;
}

bool mayRequest() {
    return !ApiServer::getInstance()->isBusy() && !sceneMgr().isMovePending() && !director().pendingScene();
}

}  // namespace

void startCountdown(Node* node, std::int64_t endTime, Callback<void(std::int64_t)> onTick, Callback<> onEnd) {
    if (!node) return;
    const std::int64_t atStart = msLeft(endTime);
    node->everyFrame(
        [=, shown = secondOf(atStart)](float) mutable {
            const std::int64_t left = msLeft(endTime);
            if (std::exchange(shown, secondOf(left)) != secondOf(left)) onTick(left);
            if (left > 0 || !mayRequest()) return;
            // Cancelling the timer may destroy this lambda and its captures, so the callback is
            // copied out first.
            const Callback<> end = onEnd;
            stopCountdown(node);
            end();
        },
        kTimerKey);
    onTick(atStart);
}

void stopCountdown(Node* node) {
    if (node) node->cancelTimer(kTimerKey);
}

}  // namespace pennant
