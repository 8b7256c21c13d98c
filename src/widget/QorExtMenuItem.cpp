/*
 * Shows a button's state by switching between up to three child nodes. `looksDisabled_` outranks a
 * press: while it is set, pressing changes no look and calls no press callback. `showCurrentLook`
 * derives the visibility of the three looks from the state, whereas each setter adjusts just the
 * node it receives.
 */
#include "widget/QorExtMenuItem.h"

namespace pennant {

void QorExtMenuItem::onEnter() {
    LayoutButton::onEnter();
    setNormalNode(childAt(0));
    setSelectedNode(childAt(1));
    setDisableNode(childAt(2));
    // Has to follow the setters: `setDisableNode` clears the flag, and without a disabled node the
    // flag cannot be set.
    setDisabledLook(!isUsable());
}

void QorExtMenuItem::setNormalNode(Node* node) {
    normalNode_ = node;
    showLook(node, !isSelected());
}

void QorExtMenuItem::setSelectedNode(Node* node) {
    // With a pressed look of its own, the item is no longer drawn smaller under the finger.
    if (selectedNode_.get() != node) drawingChanged();
    selectedNode_ = node;
    showLook(node, isSelected());
}

void QorExtMenuItem::setDisableNode(Node* node) {
    disabledNode_ = node;
    showLook(node, false);
    looksDisabled_ = false;
}

void QorExtMenuItem::showCurrentLook() {
    // Without a selected node the normal look stays up during a press.
    const bool pressed = !looksDisabled_ && isSelected() && selectedNode_;
    showLook(normalNode_, !looksDisabled_ && !pressed);
    showLook(selectedNode_, pressed);
    showLook(disabledNode_, looksDisabled_);
}

void QorExtMenuItem::setDisabledLook(bool disabled) {
    looksDisabled_ = disabled && disabledNode_;
    showCurrentLook();
}

void QorExtMenuItem::setMenuTouchEnabled(bool enabled) {
    // The switch is the parent's, so sibling items are affected as well; under a parent that is no
    // `Layer` nothing happens.
    if (auto* menu = dynamic_cast<Layer*>(parent())) menu->setTouchEnabled(enabled);
}

void QorExtMenuItem::disableBtn(bool keepTouch) {
    if (!disabledNode_) return;
    if (!keepTouch) setMenuTouchEnabled(false);
    setDisabledLook(true);
}

void QorExtMenuItem::ableBtn() {
    if (!disabledNode_) return;
    setMenuTouchEnabled(true);
    looksDisabled_ = false;
    // Shows the normal look even if the item is selected, unlike `showCurrentLook`.
    showLook(normalNode_, true);
    showLook(selectedNode_, false);
    showLook(disabledNode_, false);
}

void QorExtMenuItem::setUsable(bool usable) {
    LayoutButton::setUsable(usable);
    setDisabledLook(!usable);
}

void QorExtMenuItem::setMyMode(Callback<void(Node*)> pressed, Callback<void(Node*)> released) {
    onPressed_ = std::move(pressed);
    onReleased_ = std::move(released);
    // `hasPressedLook` depends on `onPressed_`, so its answer may have changed.
    drawingChanged();
}

void QorExtMenuItem::selected() {
    LayoutButton::selected();
    showPress(onPressed_);
}

void QorExtMenuItem::unselected() {
    LayoutButton::unselected();
    showPress(onReleased_);
}

void QorExtMenuItem::showPress(const Callback<void(Node*)>& custom) {
    if (looksDisabled_) return;
    // Either callback alone is enough to replace the change of looks, for press and release alike.
    if (onPressed_ || onReleased_) {
        custom(normalNode_);
    } else if (selectedNode_) {
        showCurrentLook();
    }
}

void QorExtMenuItem::activate() {
    playClick();
    if (btnId_.empty()) LayoutButton::activate();
}

}  // namespace pennant
