#pragma once

#include "base/Callback.h"
#include "stage/Layer.h"

namespace pennant {

class Label;

/// One line of text that the player edits after tapping it; anchored at its centre.
/// Editing ends, and the text counts as confirmed, with the Done key, a tap elsewhere or `closeKeyboard`.
class EditBox : public Layer {
public:
    struct Listener {
        Callback<> began;
        Callback<> changed;
        Callback<> ended;
        /// Follows `ended`.
        Callback<> returned;
    };

    /// The background is a nine-slice image.
    EditBox(Size size, std::string_view background);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Shown dimmed while there is no text.
    void setPlaceholder(std::string_view placeholder);
    /// In characters; input beyond it is refused. Negative for no limit, as at first.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    bool isEditing() const;
    void openKeyboard();
    void closeKeyboard();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onWheel(const Wheel&) override { return false; }
    void onExit() override;

protected:
    void visitContent(Renderer& renderer) override;

private:
    friend class TextInput;

    void insert(std::string_view typed);
    void deleteBackward();
    void refresh();

    std::string text_;
    std::string placeholder_;
    int maxLength_ = -1;
    Listener listener_;
    Ref<Label> label_;
    Ref<Node> caret_;
    Ref<Layer> outsideWatcher_;
};

}  // namespace pennant
