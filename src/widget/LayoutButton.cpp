/*
 * Remembers whether a button is usable and applies it again after the base class has entered the
 * stage, so that the flag wins.
 */
#include "widget/LayoutButton.h"

#include "stage/Director.h"

namespace pennant {

void LayoutButton::setUsable(bool usable) {
    usable_ = usable;
    setEnabled(usable);
}

void LayoutButton::onEnter() {
    MenuItem::onEnter();
    setEnabled(usable_);
}

void LayoutButton::playClick() const {
    director().playEffect(clickEffect_);
}

void LayoutButton::showLook(Node* look, bool visible) {
    if (look) look->setVisible(visible);
}

}  // namespace pennant
