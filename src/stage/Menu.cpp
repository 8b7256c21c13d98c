/*
 * Turns one touch at a time into presses and a tap. A touch that begins on an item starts the
 * tracking and highlights the item, a move passes the highlight to the item now under the finger
 * or to none, and the end releases the item and then activates it. An item decides how it is drawn
 * by asking its parent menu for both the tracking and the highlight.
 */
#include "stage/Menu.h"

#include <utility>

#include "stage/Renderer.h"

namespace pennant {

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
}

void MenuItem::selected() {
    // An item without a pressed look of its own shrinks and fades under the finger.
    if (!std::exchange(selected_, true)) drawingChanged();
}

void MenuItem::unselected() {
    if (std::exchange(selected_, false)) drawingChanged();
}

void MenuItem::activate() {
    if (enabled_) callback_(this);
}

bool MenuItem::isUnderFinger() const {
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return menu && menu->isTracking() && menu->highlighted() == this;
}

void MenuItem::visitContent(Renderer& renderer) {
    // Being selected is not enough: a chosen radio button stays selected with no finger on it.
    if (!selected_ || hasPressedLook() || !isUnderFinger()) return Node::visitContent(renderer);

    constexpr float kPressedScale = 0.96f;
    constexpr float kPressedAlpha = 0.75f;
    // Keeps the centre in place: at a width of 100 the shift is 2, and 50 * 0.96 + 2 is 50 again.
    const Vec2 shift = size().center() * (1 - kPressedScale);
    const Renderer::NodeScope pressed(renderer, {kPressedScale, 0, 0, kPressedScale, shift.x, shift.y}, kPressedAlpha);
    Node::visitContent(renderer);
}

Menu::Menu() {
    // Nothing registers yet, as the layer is not running; `onEnter` does it with this priority.
    Layer::setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
}

MenuItem* Menu::loneItemOf(const Node* node) {
    if (!dynamic_cast<const Menu*>(node) || node->childCount() != 1) return nullptr;
    return dynamic_cast<MenuItem*>(node->childAt(0));
}

MenuItem* Menu::itemAt(Vec2 world) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::setTracking(bool tracking) {
    if (tracking_ == tracking) return;
    tracking_ = tracking;
    // Whether the highlighted item is under the finger, and so drawn pressed, goes with the tracking.
    if (MenuItem* item = highlighted()) item->drawingChanged();
}

void Menu::setHighlighted(MenuItem* item) {
    MenuItem* old = highlighted();
    if (old == item) return;
    highlighted_ = item;
    if (old) old->drawingChanged();
    if (item) item->drawingChanged();
}

void Menu::moveHighlight(MenuItem* item) {
    MenuItem* old = highlighted();
    if (item == old) return;
    // The highlight moves before the items are told, so that an override that asks `isUnderFinger`
    // gets the new answer.
    setHighlighted(item);
    if (old) old->unselected();
    if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = acceptsTouch() ? itemAt(touch.location) : nullptr;
    if (!item) return false;
    setTracking(true);
    moveHighlight(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    moveHighlight(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Read first, since `stopTracking` clears the highlight; the callback then finds the menu
    // waiting again.
    MenuItem* item = highlighted();
    stopTracking();
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    stopTracking();
}

void Menu::onTouchesLost() {
    if (tracking_) stopTracking();
}

void Menu::stopTracking() {
    setTracking(false);
    moveHighlight(nullptr);
}

}  // namespace pennant
