/*
 * Stands in for the publisher's services with three means: pages from HostPages, flags and counts
 * kept in the device settings, and lines written to the journal. Where the game waits for a page,
 * the page's callback calls the matching vnt function; if the page was settled earlier, that call
 * goes through the overlay with a delay of 0 instead. Local notifications wait in a map until
 * showDueNotifications() finds them due, and are lost with this object.
 */
#include "hosts/desktop/DesktopActivity.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Text.h"
#include "hosts/desktop/HostPages.h"
#include "platform/Activity.h"
#include "platform/PlayGames.h"
#include "stage/Director.h"

namespace pennant {
namespace {

constexpr const char* kTermsAgreed = "termsAgreed";
constexpr const char* kNoticeRead = "noticeRead";
constexpr const char* kRemotePush = "remotePush";
constexpr const char* kNightPush = "nightPush";
constexpr const char* kOlderEdition = "olderEdition";

}  // namespace

DesktopActivity::DesktopActivity(HostSettings& device, std::string coupon, HostJournal journal)
    : device_(device), coupon_(std::move(coupon)), journal_(std::move(journal)) {}

void DesktopActivity::showUserAgreement(bool) {
    if (device_.getBool(kTermsAgreed)) return director().overlay().after(0, vnt::proceedGame);
    HostPages::show("TermsPage", {}, [this](bool agreed) {
        // Declining stores nothing, so the page comes again at the next showUserAgreement().
        if (!agreed) return director().quit();
        device_.setBool(kTermsAgreed, true);
        vnt::proceedGame();
    });
}

void DesktopActivity::showTermsPage(const std::string& url) {
    journal_("terms " + url);
    HostPages::show("TermsViewerPage");
}

void DesktopActivity::showNoticePage(bool) {
    if (device_.getBool(kNoticeRead)) return director().overlay().after(0, vnt::talvaneClosed);
    // Closing the page in either way counts as having read it.
    HostPages::show("NoticePage", {}, [this](bool) {
        device_.setBool(kNoticeRead, true);
        vnt::talvaneClosed();
    });
}

void DesktopActivity::showEventPage(bool) {
    HostPages::show("EventPage", {}, [](bool) { vnt::talvaneClosed(); });
}

void DesktopActivity::registerLocalPush(int id, const std::string& title, const std::string& message, int seconds) {
    journal_(fmt::format("notification {} in {} s", id, seconds));
    // A repeated id replaces the waiting notification. The number is widened before the product:
    // 30 days are 2,592,000 s, and their 2,592,000,000 ms would overflow a 32-bit int.
    notifications_[id] = {Clock::nowMs() + std::int64_t{seconds} * 1000, title, message};
}

void DesktopActivity::unregisterLocalPush(int id) {
    journal_(fmt::format("cancel notification {}", id));
    notifications_.erase(id);
}

void DesktopActivity::showDueNotifications() {
    // Each notification is shown and erased in the same pass, so it appears once; one that fell
    // due between two calls is shown at the later call.
    std::erase_if(notifications_, [](const auto& entry) {
        const Notification& notification = entry.second;
        const bool due = notification.dueMs <= Clock::nowMs();
        if (due) HostPages::notify(notification.title, notification.message);
        return due;
    });
}

void DesktopActivity::setPushSwitches(bool remote, bool night) {
    device_.setBool(kRemotePush, remote);
    device_.setBool(kNightPush, night);
}

bool DesktopActivity::remotePushAgreed() {
    return device_.getBool(kRemotePush);
}

bool DesktopActivity::nightPushAgreed() {
    return device_.getBool(kNightPush);
}

void DesktopActivity::setAnalyticsUser(int teamId, int friendCount) {
    journal_(fmt::format("user {} {}", teamId, friendCount));
}

void DesktopActivity::trackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 int value, int level) {
    journal_(fmt::format("event {} {} {} {} {}", category, action, label, value, level));
}

bool DesktopActivity::isOlderEditionInstalled() {
    return device_.getBool(kOlderEdition);
}

void DesktopActivity::removeOlderEdition() {
    journal_("remove older edition");
    device_.setBool(kOlderEdition, false);
}

void DesktopActivity::showAchievements() {
    std::vector<std::string> counts;
    for (const AchievementTag tag : kAchievementTagsInUse) {
        const auto ids = GooglePlayGameServiceController::getAchievementProductIds(tag);
        // The count of a whole list is kept under its first id, where increment() writes it; an
        // empty list shows 0.
        counts.push_back(std::to_string(ids.empty() ? 0 : device_.getInteger(ids.front())));
    }
    HostPages::show("AchievementsPage", counts);
}

// This is only journaled: the counts that showAchievements() reads come from increment().
void DesktopActivity::unlock(const std::vector<std::string>& ids) {
    journal_("unlock " + join(ids, " "));
}

// With ids a to e and a count of 4 under a, this stores 5 under a and leaves the others alone.
void DesktopActivity::increment(const std::vector<std::string>& ids) {
    journal_("increment " + join(ids, " "));
    // The five achievements of a list count the same activity.
    if (!ids.empty()) device_.setInteger(ids.front(), device_.getInteger(ids.front()) + 1);
}

}  // namespace pennant
