#pragma once

#include "stage/Menu.h"

namespace pennant {

class QorExtRadioButton;

/// The menu behind nearly every button: it has a touch priority of its own and runs tab bars of radio buttons.
class QorPriorityMenu : public Menu {
public:
    void setPriority(int priority) { setTouchPriority(priority); }
    /// Refuses touches outside any ancestor. What a list or clipping node hides is refused in any case.
    void setCheckParent(bool check) { checkParent_ = check; }
    /// Whether a tap on the tab that is already chosen does nothing; on at first.
    void setRadioNotDoubleTouch(bool ignore) { radioNotDoubleTouch_ = ignore; }
    /// Live mode: the highlight stays when the finger slides off, and the last activated item is remembered.
    void setTouchMovedLive(bool live) { touchMovedLive_ = live; }

    /// The chosen tab, or null.
    QorExtRadioButton* getRadioChildItem() const;
    /// Gives up the tap in progress.
    void reset() { setTracking(false); }

    /// Finds nothing where the menu is clipped away.
    MenuItem* itemAt(Vec2 world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Weak<MenuItem> current_;
    bool radioTouched_ = false;
    bool checkParent_ = false;
    bool radioNotDoubleTouch_ = true;
    bool touchMovedLive_ = false;
};

}  // namespace pennant
