#pragma once

#include "platform/QorUserDefault.h"

namespace pennant {

/// An option that is on until the player turns it off. It is read once, and stored as "disabled".
class StoredSwitch {
public:
    explicit StoredSwitch(const char* disabledKey)
        : disabledKey_(disabledKey), on_(!QorUserDefault::getBoolForKey(disabledKey)) {}

    bool isOn() const { return on_; }
    /// Returns whether that changed anything; if not, nothing is written.
    bool set(bool on) {
        if (on == on_) return false;
        on_ = on;
        QorUserDefault::setBoolForKey(disabledKey_, !on);
        return true;
    }

private:
    const char* disabledKey_;
    bool on_;
};

}  // namespace pennant
