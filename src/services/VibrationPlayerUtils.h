/*
 * Vibrates the host device on request, but only while the stored switch reads as on; each play()
 * asks the switch again, so a changed setting counts from the next call.
 */
#pragma once

#include "base/Singleton.h"
#include "platform/Host.h"
#include "services/StoredSwitch.h"

namespace pennant {

/// The device's vibration, with its switch.
class VibrationPlayerUtils {
public:
    static VibrationPlayerUtils* getInstance() { return MySingleton<VibrationPlayerUtils>::GetInstance(); }

    bool isEnabled() const { return vibration_.isOn(); }
    void setEnabled(bool enabled) { vibration_.set(enabled); }
    void play() const {
        if (isEnabled()) host().device().vibrate();
    }

private:
    StoredSwitch vibration_{"vibrationDisabled"};
};

}  // namespace pennant
