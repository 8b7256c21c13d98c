/*
 * Passes the game's requests for terms, notices, notifications, analytics and links on to the
 * host, and brings the host's replies back through stored callbacks. One shared state object holds
 * those callbacks and the notice user id. The agreement callback has to be registered before the
 * host reports agreement through proceedGame. Addresses are checked for their scheme before they
 * go to the host.
 */
#include "platform/Activity.h"

#include <string_view>

#include "base/Log.h"
#include "base/Singleton.h"
#include "base/Text.h"
#include "platform/Host.h"

namespace pennant {
namespace {

struct ActivityState : MySingleton<ActivityState> {
    Callback<void()> onAgreed;
    // Shared by the notice page and the event page, so showing either one replaces the callback of
    // the other.
    Callback<void()> onPageClosed;
    std::string noticeUserId;
};

ActivityState& state() {
    return *ActivityState::GetInstance();
}

HostActivity& activity() {
    return host().activity();
}

bool hasScheme(std::string_view url, std::string_view prefix) {
    return toLower(url).starts_with(prefix);
}

bool isWebAddress(std::string_view url) {
    return hasScheme(url, "https://") || hasScheme(url, "http://");
}

}  // namespace

void vnt::registerUserAgreeCallback(Callback<void()> onAgreed) {
    state().onAgreed = std::move(onAgreed);
}

void vnt::showUserAgreeUI(bool flag) {
    activity().showUserAgreement(flag);
}

void vnt::showUserAgreeTermsUIEx(const std::string& url) {
    if (isWebAddress(url)) {
        activity().showTermsPage(url);
    } else {
        logWarning("not a web address, so not shown: {}", url);
    }
}

void vnt::initTalvane(bool flag) {
    activity().initNotices(flag);
}

void vnt::showTalvaneForNotice(Callback<void()> onClosed, bool flag) {
    // Stored before the page is shown, so a close reported while the call is still running already
    // finds this callback.
    state().onPageClosed = std::move(onClosed);
    activity().showNoticePage(flag);
}

void vnt::showTalvaneForEvent(Callback<void()> onClosed, bool flag) {
    state().onPageClosed = std::move(onClosed);
    activity().showEventPage(flag);
}

void vnt::setTalvaneUserId(const std::string& uid) {
    // The copy is kept because getTalvaneUserId returns a reference to it; a caller holding that
    // reference sees the next id that is set.
    state().noticeUserId = uid;
    activity().setNoticeUserId(uid);
}

const std::string& vnt::getTalvaneUserId() {
    return state().noticeUserId;
}

void vnt::registerLocalPush(int id, const std::string& title, const std::string& message, int seconds) {
    activity().registerLocalPush(id, title, message, seconds);
}

void vnt::unregisterLocalPush(int id) {
    activity().unregisterLocalPush(id);
}

void vnt::setPushs(bool remote, bool night) {
    activity().setPushSwitches(remote, night);
}

bool vnt::getPushAgreeNotice() {
    return activity().remotePushAgreed();
}

bool vnt::getPushAgreeNight() {
    return activity().nightPushAgreed();
}

void vnt::proceedGame() {
    // The callback stays stored after the call, so a second report of agreement runs it again.
    state().onAgreed();
}

void vnt::talvaneClosed() {
    state().onPageClosed();
}

std::string DeepLink::getCoupon() {
    return activity().deepLinkCoupon();
}

void DeepLink::resetCoupon() {
    activity().resetDeepLinkCoupon();
}

void ToastCloudWrapper::setUser(int teamId, int friendCount) {
    activity().setAnalyticsUser(teamId, friendCount);
}

void ToastCloudWrapper::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                   int value, int level) {
    activity().trackEvent(category, action, label, value, level);
}

void ToastCloudWrapper::checkEvent(const std::string& name, int level) {
    // The event name is itself the settings key, so it must not coincide with the name of another
    // setting. The first call sends the event with value 1 and sets the flag; later calls return
    // here, even after a restart.
    if (host().settings().getBool(name)) return;
    trackEvent("Event", "Live", name, 1, level);
    host().settings().setBool(name, true);
}

bool VersionCheckWrapper::isAppInstalled() {
    return activity().isOlderEditionInstalled();
}

void VersionCheckWrapper::removeApp() {
    activity().removeOlderEdition();
}

void mat::eventTutorialComplete() {
    activity().trackTutorialComplete();
}

void openExternalUrl(const std::string& url) {
    // The store scheme is accepted only here; the terms viewer takes web addresses alone.
    if (isWebAddress(url) || hasScheme(url, "market://")) {
        host().device().openUrl(url);
    } else {
        logWarning("not a web or store address, so not opened: {}", url);
    }
}

}  // namespace pennant
