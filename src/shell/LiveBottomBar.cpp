#include "shell/LiveBottomBar.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "base/TimeUnits.h"
#include "services/GameContext.h"
#include "services/SimpleDate.h"
#include "shell/LiveSceneManager.h"
#include "stage/Label.h"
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
        shownSecond_.reset();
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
    // The time shows whole seconds: its text is made again only when the second changes, and the next second's
    // glyphs are made ahead, so that the frame it turns on need not make them.
    const std::int64_t second = remaining > 0 ? remaining / kMsPerSecond : -1;
    if (std::exchange(shownSecond_, second) != second) {
        const auto textOf = [](std::int64_t shown) {
            return shown >= 0 ? SimpleTime::getRemainTimeStr(shown * kMsPerSecond) : "-";
        };
        const std::string time = textOf(second);
        if (remainTimeLabel_.text() != time) remainTimeLabel_.setText(time);
        if (auto* label = remainTimeLabel_.as<Label>(); label && second >= 0) label->expectTexts({textOf(second - 1)});
    }

    const Size full = progress_.child(0).size();
    const float share = static_cast<float>(std::clamp<std::int64_t>(remaining, 0, kWindowMs)) / kWindowMs;
    const Size size{full.width * share, full.height};
    progress_.setVisible(remaining > 0);
    // Set every frame while it counts down: a size that has not changed marks nothing to reckon again.
    if (progress_.size() != size) progress_.setSize(size);
}

}  // namespace pennant
