#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Host.h"

namespace pennant {

/// Hears, as one line each, what the game has asked of the desktop: "vibrate", "open https://…", "event …".
using HostJournal = std::function<void(const std::string&)>;

/// The desktop's stand-in for the publisher's services and Play Games. Nothing leaves the computer.
class DesktopActivity : public HostActivity, public HostPlayGames {
public:
    /// `device` keeps what a phone would remember for the app; `coupon` is that of the link that opened it.
    DesktopActivity(HostSettings& device, std::string coupon, HostJournal journal);

    /// Shows the notifications whose time has come.
    void showDueNotifications();

    void showUserAgreement(bool flag) override;
    void showTermsPage(const std::string& url) override;
    void initNotices(bool) override {}
    void setNoticeUserId(const std::string&) override {}
    void showNoticePage(bool flag) override;
    void showEventPage(bool flag) override;
    void registerLocalPush(int id, const std::string& title, const std::string& message, int seconds) override;
    void unregisterLocalPush(int id) override;
    void setPushSwitches(bool remote, bool night) override;
    bool remotePushAgreed() override;
    bool nightPushAgreed() override;
    std::string deepLinkCoupon() override { return coupon_; }
    void resetDeepLinkCoupon() override { coupon_.clear(); }
    void setAnalyticsUser(int teamId, int friendCount) override;
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                    int level) override;
    void trackTutorialComplete() override { journal_("tutorial complete"); }
    bool isOlderEditionInstalled() override;
    void removeOlderEdition() override;

    void signIn() override { journal_("play games sign-in"); }
    void showAchievements() override;
    void unlock(const std::vector<std::string>& ids) override;
    void increment(const std::vector<std::string>& ids) override;

private:
    struct Notification {
        std::int64_t dueMs = 0;
        std::string title;
        std::string message;
    };

    HostSettings& device_;
    std::string coupon_;
    HostJournal journal_;
    std::map<int, Notification> notifications_;
};

}  // namespace pennant
