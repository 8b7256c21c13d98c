#include "shell/LiveBottomBar.h"

#include <algorithm>

#include "base/Json.h"
#include "base/TimeUnits.h"
#include "services/GameContext.h"
#include "services/SimpleDate.h"
#include "shell/LiveSceneManager.h"
#include "stage/layout/Bindings.h"

namespace pennant {
namespace {

using State = LiveRosterStatus::State;

/// The bar is full from this much time on.
constexpr std::int64_t kWindowMs = 10 * kMsPerHour;

}  // namespace

LiveRosterStatus::LiveRosterStatus(const JSONNode& json) : nextLockDate(json["nextLockDate"].asInt64()) {
    const std::string status = json["status"].asString();
    if (status == "UNLOCKED") state = State::Unlocked;
    if (status == "LOCKED") state = State::Locked;
    if (status == "LOCKED_CALC") state = State::Calculating;
}

void BottomBar::declareBindings(Bindings& bind) {
    bind.optionalMember("pCcbiProgressNode", progress_);
    bind.optionalMember("pCcbiRosterStatusSwitch", statusSwitch_);
    bind.optionalMember("pCcbiRemainTimeLabel", remainTimeLabel_);
    bind.button("onClickedRoster", [] { liveSceneMgr().moveSceneByRequestServer(LiveSceneIndex::Roster); });
}

void BottomBar::setJsonData(const JSONNode& answer) {
    if (!answer.has("rosterLock")) return;
    status_.emplace(answer["rosterLock"]);
    unscheduleUpdate();
}

void BottomBar::setRosterStatus() {
    if (!status_) return;
    if (status_->state == State::Unlocked) {
        showRemaining();
        if (remainingMs() > 0) scheduleUpdate();
    } else if (status_->state != State::Unknown) {
        progress_.hide();
    }
    statusSwitch_.select(status_->state);
}

void BottomBar::update(float) {
    if (remainingMs() > 0) return showRemaining();
    unscheduleUpdate();
    status_->state = State::Locked;
    status_->nextLockDate = 0;
    setRosterStatus();
}

std::int64_t BottomBar::remainingMs() const {
    return std::max<std::int64_t>(status_->nextLockDate, 0) - GameContext::getInstance()->time;
}

void BottomBar::showRemaining() {
    const std::int64_t remaining = remainingMs();
    const std::string time = remaining > 0 ? SimpleTime::getRemainTimeStr(remaining) : "-";
    if (remainTimeLabel_.text() != time) remainTimeLabel_.setText(time);

    const Size full = progress_.child(0).size();
    const float share = static_cast<float>(std::clamp<std::int64_t>(remaining, 0, kWindowMs)) / kWindowMs;
    progress_.setVisible(remaining > 0).setSize({full.width * share, full.height});
}

}  // namespace pennant
