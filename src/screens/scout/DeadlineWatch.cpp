/*
 * Runs countdowns whose end is acted on once per deadline: both methods wrap `onPassed` in `once`,
 * which remembers the last deadline handled.
 */
#include "screens/scout/DeadlineWatch.h"

#include "services/SimpleDate.h"
#include "shell/Countdown.h"

namespace pennant {

void DeadlineWatch::countDown(View label, std::int64_t deadline, Callback<> onPassed) {
    showTimeLeft(label, deadline, once(deadline, std::move(onPassed)));
}

void DeadlineWatch::wait(View holder, std::int64_t deadline, Callback<> onPassed) {
    startCountdown(holder.node(), deadline, {}, once(deadline, std::move(onPassed)));
}

Callback<> DeadlineWatch::once(std::int64_t deadline, Callback<> onPassed) {
    // With 500 handled, a second countdown to 500 ends without calling `onPassed`; a new deadline
    // of 800 calls it again and replaces 500.
    return {this, [=, this] {
                if (std::exchange(handled_, deadline) != deadline) onPassed();
            }};
}

void showTimeLeft(View label, std::int64_t deadline, Callback<> onPassed) {
    if (!label) return;
    const auto show = [label](std::int64_t left) { label.setText(SimpleTime::getRemainTimeStr(left)); };
    startCountdown(label.node(), deadline, {label.node(), show}, std::move(onPassed));
}

}  // namespace pennant
