/*
 * Shows a waiting sign and takes the touches while it is visible. Messages that a wait begins or
 * ends move a counter: the step from 0 to 1 shows the sign and the step back down to 0 hides it,
 * so overlapping waits share one showing. Both forms, the spinning sprite and the dimmed popup
 * layout, are built at once and switched by visibility. Messages are heard only between onEnter
 * and onExit.
 */
#include "shell/Indicator.h"

#include <cmath>

#include "layouts/shell/popups.h"
#include "shell/Popup.h"
#include "stage/DefaultTimeline.h"
#include "stage/Director.h"
#include "stage/Sprite.h"

namespace pennant {
namespace {

namespace Waiting = layouts::IndicatorPopup;

constexpr const char* kAnimationKey = "start";

constexpr int kDimOpacity = 178;
/// The animation begins a moment after the indicator shows.
constexpr float kStartDelay = 0.01f;
constexpr float kSpinSeconds = 0.03f;
constexpr float kSpinDegrees = 30;

}  // namespace

Indicator* Indicator::addTo(Node& parent) {
    auto* indicator = make<Indicator>();
    parent.addChild(indicator, kZOrder, kTag);
    return indicator;
}

Indicator* Indicator::sharedIndicator() {
    const Scene* scene = director().runningScene();
    return scene ? dynamic_cast<Indicator*>(scene->childByTag(kTag)) : nullptr;
}

bool Indicator::isWaiting() {
    const Indicator* indicator = sharedIndicator();
    return indicator && indicator->isVisible();
}

Indicator::Indicator() : spinner_(make<Sprite>("common/indicator.png")), dim_(createDimmedLayer(kDimOpacity)) {
    addChild(dim_);
    addChild(spinner_);
    spinner_->setPosition(size().center());
    loadRoot("packaging/ccbi/popup/IndicatorPopup.ccbi");
    root().child(Waiting::kMessage).hide();
    root().child(Waiting::kTip).hide();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Indicator::onEnter() {
    LayoutOwner::onEnter();
    setVisible(false);
    MsgManager::getInstance()->subscribe({kMsgWaitBegins, kMsgWaitEnds}, this);
}

void Indicator::onExit() {
    MsgManager::getInstance()->unsubscribeAll(this);
    LayoutOwner::onExit();
}

// The count may go below zero: the account platform ends some waits before it begins their successors.
void Indicator::process(const Msg& message) {
    if (message.id == kMsgWaitBegins) {
        // An end that comes first takes the count from 0 to -1; the begin that follows only brings
        // it back to 0, so neither of them shows or hides the sign.
        if (waits_++ == 0) start(kStartDelay);
    } else if (--waits_ == 0) {
        stop();
    }
}

void Indicator::setType(Type type) {
    // Popup is the last enumerator, so a number cast to a larger value is dropped here.
    if (type > Type::Popup || type == type_) return;
    type_ = type;
    if (!isVisible()) return;
    // Ends the old form's animation, or the delayed start of it, before the new form takes over.
    // The count stays as it is, because the wait itself goes on.
    stop();
    start(0);
}

void Indicator::setIndicatorLabel(const std::string& line) {
    root().label(Waiting::kMessage).setText(line).show();
}

void Indicator::setGameTipLabel(const std::string& line) {
    root().label(Waiting::kTip).setText(line).show();
}

void Indicator::start(float delay) {
    const bool spins = type_ == Type::Spinner;
    setVisible(true);
    spinner_->setVisible(spins);
    dim_->setVisible(!spins);
    root().setVisible(!spins);
    const auto animate = [this, spins] {
        if (!spins) {
            root().play(kDefaultTimeline);
            return;
        }
        spinner_->setRotation(0);
        // Steps of 30 degrees every 0.03 seconds make a full turn in 12 steps, about 0.36 seconds;
        // at 330 the next step wraps to 0.
        spinner_->every(kSpinSeconds,
                        [this] { spinner_->setRotation(std::fmod(spinner_->rotation() + kSpinDegrees, 360.f)); });
    };
    if (delay <= 0) return animate();
    // The delay runs on the spinner's timers in both forms, so stop() also cancels a popup
    // animation that has not begun yet.
    spinner_->after(delay, animate, kAnimationKey);
}

void Indicator::stop() {
    spinner_->cancelAllTimers();
    root().stopAllActions();
    setVisible(false);
}

}  // namespace pennant
