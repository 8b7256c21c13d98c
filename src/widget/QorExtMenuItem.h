#pragma once

#include <string>

#include "widget/LayoutButton.h"

namespace pennant {

/// A push button. Its first three children are its normal, pressed and disabled looks.
class QorExtMenuItem : public LayoutButton {
public:
    /// A button with an id clicks but calls no callback.
    void setBtnId(std::string id) { btnId_ = std::move(id); }

    void setNormalNode(Node* node);
    void setSelectedNode(Node* node);
    void setDisableNode(Node* node);

    /// Shows the disabled look and, unless `keepTouch`, stops the touches of the whole menu. Does nothing without
    /// that look, so nothing before the button has entered the stage.
    void disableBtn(bool keepTouch);
    /// Undoes `disableBtn`, the menu's touches included.
    void ableBtn();
    void setUsable(bool usable) override;

    /// Has these two called with the normal look on press and release, in place of a change of looks.
    void setMyMode(Callback<void(Node*)> pressed, Callback<void(Node*)> released);

    void selected() override;
    void unselected() override;
    void activate() override;
    void onEnter() override;

protected:
    bool hasPressedLook() const override { return selectedNode_ || onPressed_; }
    /// Shows the one look that fits the button's state.
    void showCurrentLook();

private:
    void showPress(const Callback<void(Node*)>& custom);
    void setDisabledLook(bool disabled);
    void setMenuTouchEnabled(bool enabled);

    Weak<Node> normalNode_;
    Weak<Node> selectedNode_;
    Weak<Node> disabledNode_;
    std::string btnId_;
    bool looksDisabled_ = false;
    Callback<void(Node*)> onPressed_;
    Callback<void(Node*)> onReleased_;
};

/// A menu that takes no touches: its items react only when code activates them.
class QorExtMenu : public Menu {
public:
    MenuItem* itemAt(Vec2) const override { return nullptr; }
};

}  // namespace pennant
