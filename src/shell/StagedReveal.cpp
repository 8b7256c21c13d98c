/*
 * Reveals list rows in turn: `start` hides and queues them, then each `showNext` shows one and
 * waits for its timeline to ask for the next.
 */
#include "shell/StagedReveal.h"

namespace pennant {

void StagedReveal::start(View list, Callback<> onDone, int limit) {
    cancel();
    for (const View& row : list.children()) {
        if (std::ssize(hidden_) == limit) break;
        hidden_.push_back(row.hide().node());
    }
    onDone_ = std::move(onDone);
    running_ = true;
    block_.block();
    showNext();
}

void StagedReveal::showNext() {
    if (!running_) return;
    while (!hidden_.empty()) {
        const View row = hidden_.front();
        hidden_.pop_front();
        // A row that has left its list would never ask for the next.
        if (!row || !row.node()->isRunning()) continue;
        row.show().play(timeline_);
        // A row without the timeline cannot call back, so the loop goes straight on.
        if (row.hasTimeline(timeline_)) return;
    }
    // The state is cleared first, so `onDone` may start another reveal.
    running_ = false;
    block_.lift();
    onDone_.take()();
}

void StagedReveal::cancel() {
    for (const auto& row : hidden_) View(row).show();
    hidden_.clear();
    onDone_.reset();
    running_ = false;
    block_.lift();
}

}  // namespace pennant
