/*
 * Shows one of up to three child sprites for the button's state, chosen afresh by
 * `showCurrentLook` after every change of image or state.
 */
#include "stage/ImageMenuItem.h"

#include "stage/Sprite.h"

namespace pennant {

void ImageMenuItem::setNormalImage(std::string_view path) {
    setLook(normal_, path);
    setSize(normal_->size());
}

void ImageMenuItem::setLook(Ref<Sprite>& look, std::string_view path) {
    removeChild(look);
    look = make<Sprite>(path);
    look->setAnchor({});
    addChild(look, -1);
    showCurrentLook();
}

void ImageMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentLook();
}

void ImageMenuItem::selected() {
    MenuItem::selected();
    showCurrentLook();
}

void ImageMenuItem::unselected() {
    MenuItem::unselected();
    showCurrentLook();
}

void ImageMenuItem::showCurrentLook() {
    const Sprite* shown = normal_;
    if (isSelected() && pressed_) shown = pressed_;
    // Tested last, so that a button both selected and disabled looks disabled. A missing image
    // leaves the choice made before it.
    if (!isEnabled() && disabled_) shown = disabled_;
    for (Sprite* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

}  // namespace pennant
