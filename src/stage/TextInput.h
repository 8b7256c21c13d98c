#pragma once

#include <functional>
#include <string_view>

#include "base/Singleton.h"
#include "base/Trackable.h"
#include "stage/Geometry.h"

namespace pennant {

class EditBox;

/// The link between the host's keyboard and the edit box that is being edited. With none, input is ignored.
class TextInput : public MySingleton<TextInput> {
public:
    /// Tells the host to start or stop taking text; the rectangle is the box's, in world points.
    using KeyboardSwitch = std::function<void(bool open, const Rect& box)>;
    void setKeyboardSwitch(KeyboardSwitch keyboardSwitch) { keyboardSwitch_ = std::move(keyboardSwitch); }

    /// While this holds, the host's back key should call `finish` and go no further.
    bool isEditing() const { return editing_ != nullptr; }
    /// Typed or pasted UTF-8.
    void insertText(std::string_view text);
    void deleteBackward();
    /// The Done key: confirms the text and closes the keyboard.
    void finish();

private:
    friend class EditBox;

    void setEditing(EditBox* box);

    Weak<EditBox> editing_;
    KeyboardSwitch keyboardSwitch_;
};

}  // namespace pennant
