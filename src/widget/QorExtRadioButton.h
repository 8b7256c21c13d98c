#pragma once

#include "widget/QorExtMenuItem.h"

namespace pennant {

/// One of a group of buttons under one parent, of which one is chosen; the pressed look marks it.
class QorExtRadioButton : public QorExtMenuItem {
public:
    /// What `setSelected` gets each time the button enters the stage.
    void setInitiallySelected(bool selected) { initiallySelected_ = selected; }
    /// Changes this button alone, and calls nothing.
    void setSelected(bool selected);
    /// An exclusive button deselects its siblings when chosen. Clearing the flag locks a tab: the menu ignores it.
    bool isExclusive() const { return exclusive_; }
    void setExclusive(bool exclusive) { exclusive_ = exclusive; }

    /// Chooses the button and, if it is enabled, calls its callback.
    void activate(bool playSound);
    void activate() override { activate(true); }
    void onEnter() override;

private:
    bool initiallySelected_ = false;
    bool exclusive_ = true;
};

}  // namespace pennant
