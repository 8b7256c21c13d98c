/*
 * Turns server times into delays for the device's notifications and passes changed switches on to
 * the platform. Registration does nothing while the local switch is off. Refills and events go
 * through one test of delay and hour, and a notification that fails it is cancelled rather than
 * left at its old time. The come-back reminder bypasses that test.
 */
#include "services/LocalPushManager.h"

#include <chrono>
#include <limits>

#include "base/Clock.h"
#include "base/TimeUnits.h"
#include "model/MyTeam.h"
#include "platform/Activity.h"
#include "services/GameContext.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"

namespace pennant {

namespace {

using namespace std::chrono;

struct Push {
    int id;
    TextId message;
};

// The id links a registration to its later cancellation, so each entry needs its own.
constexpr Push kEnergyFull{10001, TextId{911}};
constexpr Push kTicketsFull{10002, TextId{912}};
constexpr Push kDraft{10003, TextId{913}};
constexpr Push kTrade{10004, TextId{914}};
constexpr Push kFreeAgents{10005, TextId{915}};
constexpr Push kFreeCardPack{10006, liveText(0, 20)};
constexpr Push kComeBack{10007, liveText(1, 20)};

constexpr TextId kTitle = packagingText(8);
constexpr hours kFirstHour(7);
// Compared with whole hours and inclusive: 22:59 still passes, 23:00 does not.
constexpr hours kLastHour(22);
constexpr days kComeBackDelay(15);

void schedule(const Push& push, seconds delay) {
    vnt::registerLocalPush(push.id, text(kTitle), text(push.message), static_cast<int>(delay.count()));
}

/// Returns whether it was scheduled. `time` is a real number, so that no sum of the server's figures overflows.
bool scheduleByDay(const Push& push, double time) {
    const duration<double, std::milli> ahead(time - static_cast<double>(GameContext::getInstance()->time));
    // The upper bound keeps the delay within the int that `schedule` casts it to.
    if (ahead.count() <= 0 || ahead > seconds(std::numeric_limits<int>::max())) return false;
    // Rounded up, so that the notice does not come before its moment: 1500 ms becomes 2 s.
    const seconds delay = ceil<seconds>(ahead);
    // The delay is measured on the game clock, but the hour is judged in local time, from Clock's
    // present plus that delay.
    const local_seconds due = localTimeAt(Clock::nowMs() + milliseconds(delay).count());
    const hours hour = floor<hours>(due - floor<days>(due));
    if (hour < kFirstHour || hour > kLastHour) return false;
    schedule(push, delay);
    return true;
}

// The time of being full is refillTime plus one period for each missing unit: 7 of 10 with a
// period of 300 s gives 900,000 ms after refillTime. A full gauge, or a time that is refused,
// cancels what was registered before.
void scheduleRefill(const Push& push, const Refillable& gauge) {
    const double missing = static_cast<double>(gauge.max) - gauge.value;
    const double fullAt =
        static_cast<double>(gauge.refillTime) + missing * static_cast<double>(gauge.refillPeriod) * kMsPerSecond;
    if (missing <= 0 || !scheduleByDay(push, fullAt)) vnt::unregisterLocalPush(push.id);
}

// Cancels first, because scheduleByDay may refuse the new time and the old notice would then still
// fire.
void scheduleEvent(const Push& push, std::int64_t time) {
    vnt::unregisterLocalPush(push.id);
    scheduleByDay(push, static_cast<double>(time));
}

}  // namespace

LocalPushManager* LocalPushManager::sharedManager() {
    return MySingleton<LocalPushManager>::GetInstance();
}

LocalPushManager::LocalPushManager() : remote_(vnt::getPushAgreeNotice()), night_(vnt::getPushAgreeNight()) {}

void LocalPushManager::setLocalPushEnabled(bool enabled) {
    // Cancels only if `set` returns true and the switch goes off. Switching on registers nothing
    // by itself; that waits for the next register calls.
    if (local_.set(enabled) && !enabled) unregisterAllPushes();
}

void LocalPushManager::setRemotePushEnabled(bool enabled) {
    // The exchange stores the new value and compares the old one, so the platform is called only
    // on a change, and then with both flags.
    if (std::exchange(remote_, enabled) != enabled) vnt::setPushs(remote_, night_);
}

void LocalPushManager::setNightPushEnabled(bool enabled) {
    if (std::exchange(night_, enabled) != enabled) vnt::setPushs(remote_, night_);
}

void LocalPushManager::registerRefillablePushes() {
    const std::shared_ptr<MyTeam>& team = GameContext::getInstance()->team;
    // No club is loaded before sign-in, so there are no gauges to read.
    if (!team || !isLocalPushEnabled()) return;
    scheduleRefill(kEnergyFull, team->energyRefillable);
    scheduleRefill(kTicketsFull, team->ticketRefillable);
}

void LocalPushManager::registerDraftPush(std::int64_t time) {
    if (isLocalPushEnabled()) scheduleEvent(kDraft, time);
}

void LocalPushManager::registerTradePush(std::int64_t time) {
    if (isLocalPushEnabled()) scheduleEvent(kTrade, time);
}

void LocalPushManager::registerFAPush(std::int64_t time) {
    if (isLocalPushEnabled()) scheduleEvent(kFreeAgents, time);
}

void LocalPushManager::registerFreeCardPack(std::int64_t time) {
    if (isLocalPushEnabled()) scheduleEvent(kFreeCardPack, time);
}

void LocalPushManager::registerDormancyUserPush() {
    if (isLocalPushEnabled()) schedule(kComeBack, kComeBackDelay);
}

void LocalPushManager::unregisterTradePush() {
    vnt::unregisterLocalPush(kTrade.id);
}

void LocalPushManager::unregisterAllPushes() {
    for (const Push& push : {kEnergyFull, kTicketsFull, kFreeAgents, kDraft, kTrade}) vnt::unregisterLocalPush(push.id);
}

}  // namespace pennant
