#pragma once

#include <string>

#include "base/Callback.h"
#include "stage/ProgressTimer.h"

namespace pennant {

/// A gauge that shows a part of its first child's picture. Values are percentages.
class QorProgress : public Node {
public:
    enum class Start { Left, Right };

    ProgressType progressType = ProgressType::Bar;
    Start startPosition = Start::Left;
    float progressTime = 0;
    float beginValue = 0;
    float lastValue = 0;
    /// The name that the layout gives the end callback; the owner sets the callback itself.
    std::string progressCallback;

    /// Fills from `beginValue` to `lastValue` in `progressTime`, in place of any fill that still runs.
    void playProgress();
    /// Sets the three values and plays.
    void playProgress(float from, float to, float seconds);
    /// Shows a value at once.
    void setPercentage(float percentage);
    /// The value that shows now.
    float percentage() const { return timer_ ? timer_->percentage() : 0; }
    /// Called whenever a fill has run to its end.
    void setEndCallback(Callback<void()> callback) { onEnd_ = std::move(callback); }

    void onEnter() override;

private:
    /// Makes the one timer, and brings it up to date; null while there is no picture.
    ProgressTimer* timer();

    Ref<ProgressTimer> timer_;
    Callback<void()> onEnd_;
};

}  // namespace pennant
