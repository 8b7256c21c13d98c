/*
 * Passes typed text, deletions and the Done key on to the box being edited, if there is one.
 */
#include "stage/TextInput.h"

#include "stage/EditBox.h"

namespace pennant {

void TextInput::insertText(std::string_view text) {
    if (editing_) editing_->insert(text);
}

void TextInput::deleteBackward() {
    if (editing_) editing_->deleteBackward();
}

void TextInput::finish() {
    if (editing_) editing_->closeKeyboard();
}

void TextInput::setEditing(EditBox* box) {
    // Set before the switch runs, so that isEditing already answers for the new box there.
    editing_ = box;
    if (keyboardSwitch_) keyboardSwitch_(box != nullptr, box ? box->worldBounds() : Rect{});
}

}  // namespace pennant
