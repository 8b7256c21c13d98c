/*
 * Nests a background and a title in one menu item and keeps all three centred when the size
 * changes, resizing all but the title.
 */
#include "stage/ControlButton.h"

namespace pennant {

ControlButton::ControlButton() {
    setIgnoresAnchor(false);
    item_->addChild(background_);
    item_->addChild(title_);
    addChild(item_);
    ControlButton::setSize({});
}

void ControlButton::setSize(Size size) {
    Menu::setSize(size);
    item_->setSize(size);
    item_->setPosition(size.center());
    background_->setSize(size);
    background_->setPosition(size.center());
    title_->setPosition(size.center());
}

}  // namespace pennant
