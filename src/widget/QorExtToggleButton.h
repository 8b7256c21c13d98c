#pragma once

#include "widget/LayoutButton.h"

namespace pennant {

/// An on/off button. Its first two children are its off and on looks.
class QorExtToggleButton : public LayoutButton {
public:
    /// What `setOn` gets each time the button enters the stage.
    void setInitiallyOn(bool on) { initiallyOn_ = on; }
    bool isOn() const { return on_; }
    /// Calls no callback.
    void setOn(bool on);
    void setOffNode(Node* node);
    void setOnNode(Node* node);

    /// Flips the button, then calls its callback.
    void activate() override;
    void onEnter() override;

private:
    Weak<Node> offNode_;
    Weak<Node> onNode_;
    bool on_ = false;
    bool initiallyOn_ = false;
};

}  // namespace pennant
