#pragma once

#include <cstdint>
#include <optional>

#include "widget/View.h"

namespace pennant {

class Bindings;
class JSONNode;

/// Whether the Live roster may be changed, from an answer's "rosterLock".
struct LiveRosterStatus {
    /// Also the cases of the bar's switch.
    enum class State { Unknown = -1, Unlocked = 0, Locked = 1, Calculating = 2 };

    explicit LiveRosterStatus(const JSONNode& json);

    State state = State::Unknown;
    std::int64_t nextLockDate = 0;
};

/// Drives the layout component `<LiveBottomBar>`: the roster's lock and the time until it closes.
class BottomBar : public Node {
public:
    /// The bar's nodes are optional members of its screen's layout.
    void declareBindings(Bindings& bind);

    /// Takes the answer's "rosterLock", if it has one, and stops the countdown. Follow it with `setRosterStatus`.
    void setJsonData(const JSONNode& answer);
    /// Shows the status, counting down to the lock while the roster is open.
    void setRosterStatus();
    /// Also while no status is known.
    bool isLocked() const { return !status_ || status_->state != LiveRosterStatus::State::Unlocked; }

    void update(float dt) override;

private:
    std::int64_t remainingMs() const;
    void showRemaining();

    std::optional<LiveRosterStatus> status_;
    /// The whole seconds that the time shows, -1 once it has run out; none until it is shown.
    std::optional<std::int64_t> shownSecond_;
    View progress_;
    View statusSwitch_;
    View remainTimeLabel_;
};

}  // namespace pennant
