/*
 * Marks the chosen button of a group with its pressed look; an exclusive one deselects its
 * siblings before its own callback runs.
 */
#include "widget/QorExtRadioButton.h"

namespace pennant {

void QorExtRadioButton::onEnter() {
    QorExtMenuItem::onEnter();
    setSelected(initiallySelected_);
}

void QorExtRadioButton::setSelected(bool selected) {
    if (selected == isSelected()) return;
    if (selected) {
        // The direct base call bypasses `showPress`, so callbacks from `setMyMode` are not called.
        MenuItem::selected();
    } else {
        MenuItem::unselected();
    }
    showCurrentLook();
}

void QorExtRadioButton::activate(bool playSound) {
    setSelected(true);
    if (exclusive_ && parent()) {
        for (auto* sibling : parent()->childrenOfType<QorExtRadioButton>()) {
            if (sibling != this) sibling->unselected();
        }
    }
    if (playSound && isEnabled()) playClick();
    MenuItem::activate();
}

}  // namespace pennant
