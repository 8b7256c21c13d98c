#pragma once

#include <deque>

#include "base/Callback.h"
#include "shell/NotTouchLayer.h"
#include "widget/View.h"

namespace pennant {

/// Shows a list's rows one after another while touches are blocked. Each row plays its timeline "in", whose
/// callback key asks for the next: `bind.timeline("ccbNextSlotAni", [this] { reveal_.showNext(); })`.
class StagedReveal : public virtual Trackable {
public:
    /// About as many rows as a list shows at once.
    static constexpr int kVisibleRows = 10;

    StagedReveal() = default;
    /// For rows whose timeline has another name.
    explicit StagedReveal(const char* timeline) : timeline_(timeline) {}

    /// Hides the first `limit` children of `list` and starts on them; a reveal that is still running is dropped.
    /// `onDone` follows the last row, or comes at once for an empty list.
    void start(View list, Callback<> onDone = {}, int limit = kVisibleRows);
    /// Shows the next row, or ends the reveal when all are shown. Nothing while none runs.
    void showNext();
    /// Shows the remaining rows at once and does not call back.
    void cancel();
    bool isRunning() const { return running_; }

private:
    const char* timeline_ = "in";
    std::deque<Weak<Node>> hidden_;
    Callback<> onDone_;
    TouchBlock block_;
    bool running_ = false;
};

}  // namespace pennant
