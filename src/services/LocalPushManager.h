#pragma once

#include <cstdint>

#include "services/StoredSwitch.h"

namespace pennant {

/// Schedules the device's notifications and keeps the three notification switches. Times are server milliseconds.
/// Scheduling a notification again replaces it; none is scheduled for the past, or between 23:00 and 07:00.
class LocalPushManager {
public:
    static LocalPushManager* sharedManager();

    LocalPushManager();

    bool isLocalPushEnabled() const { return local_.isOn(); }
    bool isRemotePushEnabled() const { return remote_; }
    bool isNightPushEnabled() const { return night_; }
    void setLocalPushEnabled(bool enabled);
    void setRemotePushEnabled(bool enabled);
    void setNightPushEnabled(bool enabled);

    /// For the moments when the club's energy and tickets will be full.
    void registerRefillablePushes();
    void registerDraftPush(std::int64_t time);
    void registerTradePush(std::int64_t time);
    void registerFAPush(std::int64_t time);
    void registerFreeCardPack(std::int64_t time);
    /// The reminder to come back, 15 days from now at whatever hour.
    void registerDormancyUserPush();

    void unregisterTradePush();
    /// Cancels those of general-manager mode; the free pack's and the reminder stay.
    void unregisterAllPushes();

private:
    StoredSwitch local_{"localPushDisabled"};
    bool remote_;
    bool night_;
};

}  // namespace pennant
