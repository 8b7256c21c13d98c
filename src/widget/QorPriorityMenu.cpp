/*
 * Adds radio tabs and a live mode to the menu's handling of taps. `current_` links one handler to
 * the next: for tabs it holds the one that was chosen when the touch began, in live mode the last
 * activated item. `onTouchEnded` compares it with the highlighted item to decide whether the tap
 * activates anything.
 */
#include "widget/QorPriorityMenu.h"

#include "widget/QorExtRadioButton.h"
#include "widget/TouchReach.h"

namespace pennant {

namespace {

QorExtRadioButton* asRadio(Node* item) {
    return dynamic_cast<QorExtRadioButton*>(item);
}

bool isLockedTab(Node* item) {
    const auto* radio = asRadio(item);
    return radio && !radio->isExclusive();
}

}  // namespace

QorExtRadioButton* QorPriorityMenu::getRadioChildItem() const {
    for (auto* radio : childrenOfType<QorExtRadioButton>()) {
        if (radio->isExclusive() && radio->isSelected()) return radio;
    }
    return nullptr;
}

MenuItem* QorPriorityMenu::itemAt(Vec2 world) const {
    MenuItem* item = Menu::itemAt(world);
    return item && isWithinReach(*this, world) ? item : nullptr;
}

bool QorPriorityMenu::onTouchBegan(const Touch& touch) {
    if (!acceptsTouch() || (checkParent_ && !ancestorsContain(touch.location))) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;

    if (asRadio(item)) {
        radioTouched_ = true;
        if (isLockedTab(item)) return false;
        MenuItem* chosen = getRadioChildItem();
        // The chosen tab gives up its look while another is pressed; `current_` remembers it for
        // the release.
        if (chosen) chosen->unselected();
        current_ = chosen;
    } else if (touchMovedLive_ && !current_.get()) {
        current_ = item;
    }
    setHighlighted(item);
    setTracking(true);
    item->selected();
    return true;
}

void QorPriorityMenu::onTouchMoved(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (item == highlighted() || isLockedTab(item)) return;
    // Sliding off into empty space keeps the highlight here, so a release there still counts for
    // the item.
    if (!item && (radioTouched_ || touchMovedLive_)) return;
    moveHighlight(item);
}

void QorPriorityMenu::onTouchEnded(const Touch&) {
    setTracking(false);
    MenuItem* item = highlighted();
    if (!item) return;
    setHighlighted(nullptr);

    if (current_.get() && touchMovedLive_) {
        current_ = item;
    } else if (current_.get() == item) {
        current_ = nullptr;
        // Leaves before `unselected`, so the tab that was already chosen keeps its selected look.
        if (radioTouched_ && radioNotDoubleTouch_) return;
    }
    item->unselected();
    if (auto* radio = asRadio(item)) {
        radio->activate(true);
    } else {
        item->activate();
    }
}

void QorPriorityMenu::onTouchCancelled(const Touch& touch) {
    if (asRadio(highlighted()) && (radioTouched_ || isLockedTab(highlighted()))) {
        setTracking(false);
    } else if (touchMovedLive_) {
        // A cancelled live touch counts as a release only on the remembered item; otherwise the
        // highlight is dropped first, and `onTouchEnded` finds nothing to activate.
        if (highlighted() != current_.get()) moveHighlight(nullptr);
        onTouchEnded(touch);
    } else {
        Menu::onTouchCancelled(touch);
    }
}

}  // namespace pennant
