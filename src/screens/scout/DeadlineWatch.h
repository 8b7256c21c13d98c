#pragma once

#include <cstdint>
#include <optional>

#include "base/Callback.h"
#include "widget/View.h"

namespace pennant {

/// A countdown that acts once per deadline, so that an answer or error which leaves it in the past starts no loop.
class DeadlineWatch : public virtual Trackable {
public:
    /// Shows the time left in `label`; `onPassed` comes when a request can go out.
    void countDown(View label, std::int64_t deadline, Callback<> onPassed);
    /// The same with nothing shown, for as long as `holder` lives.
    void wait(View holder, std::int64_t deadline, Callback<> onPassed);

private:
    Callback<> once(std::int64_t deadline, Callback<> onPassed);

    std::optional<std::int64_t> handled_;
};

/// Keeps `label` on the time left until `deadline`.
void showTimeLeft(View label, std::int64_t deadline, Callback<> onPassed = {});

}  // namespace pennant
