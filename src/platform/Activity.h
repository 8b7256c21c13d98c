#pragma once

#include <string>

#include "base/Callback.h"

namespace pennant {

/// The publisher's terms, notice pages and notifications.
namespace vnt {

/// Stores what `proceedGame` calls.
void registerUserAgreeCallback(Callback<void()> onAgreed);
void showUserAgreeUI(bool flag);
/// Opens a terms page in the host's viewer, if `url` is a web address.
void showUserAgreeTermsUIEx(const std::string& url);

void initTalvane(bool flag);
void showTalvaneForNotice(Callback<void()> onClosed, bool flag);
void showTalvaneForEvent(Callback<void()> onClosed, bool flag);
void setTalvaneUserId(const std::string& uid);
const std::string& getTalvaneUserId();

/// Schedules a local notification `seconds` from now, in place of an earlier one with that id.
void registerLocalPush(int id, const std::string& title, const std::string& message, int seconds);
void unregisterLocalPush(int id);
void setPushs(bool remote, bool night);
bool getPushAgreeNotice();
bool getPushAgreeNight();

/// Called by the host, on the rendering thread, when the user has agreed to the terms.
void proceedGame();
/// Called by the host, on the rendering thread, when the notice or event page has closed.
void talvaneClosed();

}  // namespace vnt

/// The coupon of the link that opened the app.
namespace DeepLink {
/// Empty when there is none.
std::string getCoupon();
void resetCoupon();
}  // namespace DeepLink

/// Analytics.
namespace ToastCloudWrapper {
void setUser(int teamId, int friendCount);
void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value, int level);
/// Sends the Live event `name` once in the life of this installation.
void checkEvent(const std::string& name, int level);
}  // namespace ToastCloudWrapper

/// An older edition of the app on the same device.
namespace VersionCheckWrapper {
bool isAppInstalled();
void removeApp();
}  // namespace VersionCheckWrapper

/// The ad tracker.
namespace mat {
void eventTutorialComplete();
}  // namespace mat

/// Opens a web or store address outside the game; anything else is refused and logged.
void openExternalUrl(const std::string& url);

}  // namespace pennant
