#pragma once

#include "stage/EditBox.h"
#include "stage/Layer.h"

namespace pennant {

/// The layouts' one-line text input. Each time it enters the stage it makes an empty edit box of its own size.
/// Emoji are dropped from the text when the player confirms it.
class QorTextField : public Layer {
public:
    static constexpr int kNotSet = -1;

    /// In characters; 8 at first.
    void setMaxLength(int maxLength);
    /// The edit box's touch priority.
    void setPriority(int priority);
    void setTouchPriority(int priority) override;

    /// Empty before the field has entered.
    std::string text() const { return editBox_ ? editBox_->text() : std::string(); }
    /// Sets the text and the placeholder; before the field has entered it does nothing.
    void setText(std::string_view text);
    void closeKeyboard();

    void onEnter() override;

private:
    void dropEmoji();

    Ref<EditBox> editBox_;
    int maxLength_ = 8;
    int priority_ = kNotSet;
};

}  // namespace pennant
