/*
 * Checks which notifications the game asks the device to schedule or cancel, and with what delay.
 * The clock and the server's time are fixed, and the fake host records each call as a line of
 * text. takeCalls() hands these over and empties the record, so each check sees just the calls
 * made since the one before.
 */
#include "base/Clock.h"
#include "base/TimeUnits.h"
#include "model/MyTeam.h"
#include "services/GameContext.h"
#include "services/LocalPushManager.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

constexpr std::int64_t kServerNow = 1'000'000;

/// It is noon on the device, nine hours ahead of UTC.
class LocalPushTest : public ContentTest {
protected:
    LocalPushTest() {
        // Three hours after the epoch plus an offset of nine gives 12:00. Delays are counted from
        // the server's time set below, while the hour of the day comes from this clock.
        Clock::setSource({[] { return 3 * kMsPerHour; }, [](std::int64_t) { return 9 * 3600; }});
        GameContext::getInstance()->time = kServerNow;
    }

    static auto scheduled(int id, int seconds) {
        return MatchesRegex(fmt::format("registerLocalPush {} Pennant .+ {}", id, seconds));
    }
    static std::string cancelled(int id) { return fmt::format("unregisterLocalPush {}", id); }
    std::vector<std::string> takeCalls() { return std::exchange(fake.calls, {}); }

    LocalPushManager& pushes = *LocalPushManager::sharedManager();
};

TEST_F(LocalPushTest, OnlyTheFutureAndTheDaytimeAreScheduled) {
    // 1500 ms become 2 seconds, not 1. Counted from noon, 11 hours less a second is 22:59:59, the
    // last moment of the day, and 19 hours is 07:00, the first of the next.
    for (const auto& [ahead, seconds] : {std::pair<std::int64_t, int>(1000, 1),
                                         {1500, 2},
                                         {11 * kMsPerHour - 1000, 39'599},
                                         {19 * kMsPerHour, 68'400}}) {
        pushes.registerDraftPush(kServerNow + ahead);
        // The old push is cancelled first, so a new time replaces it.
        EXPECT_THAT(takeCalls(), ElementsAre(cancelled(10003), scheduled(10003, seconds)));
    }
    // The past, the present moment, 23:00 and 06:59:59 leave just the cancelling. The last value
    // makes the sum exactly INT64_MAX, so the addition itself does not overflow.
    for (const std::int64_t ahead :
         {-kMsPerHour, std::int64_t{0}, 11 * kMsPerHour, 19 * kMsPerHour - 1000, INT64_MAX - kServerNow}) {
        pushes.registerDraftPush(kServerNow + ahead);
        EXPECT_THAT(takeCalls(), ElementsAre(cancelled(10003))) << ahead;
    }
}

TEST_F(LocalPushTest, AGaugeIsAnnouncedForWhenItWillBeFull) {
    // Without a team there are no gauges, and nothing is called.
    pushes.registerRefillablePushes();
    EXPECT_THAT(takeCalls(), IsEmpty());

    auto team = std::make_shared<MyTeam>();
    // Three points are missing at 600 seconds each, which gives 1800. The tickets are full, so
    // theirs is cancelled although a refill time is set.
    team->energyRefillable = {.value = 7, .max = 10, .refillPeriod = 600, .refillTime = kServerNow};
    team->ticketRefillable = {.value = 5, .max = 5, .refillPeriod = 600, .refillTime = kServerNow + kMsPerHour};
    GameContext::getInstance()->team = team;
    pushes.registerRefillablePushes();
    EXPECT_THAT(takeCalls(), ElementsAre(scheduled(10001, 1800), cancelled(10002)));
}

TEST_F(LocalPushTest, SwitchingOffCancelsAllButThePackAndTheReminder) {
    pushes.registerDormancyUserPush();
    // 1,296,000 seconds are 15 days.
    EXPECT_THAT(takeCalls(), ElementsAre(scheduled(10007, 1'296'000)));

    pushes.setLocalPushEnabled(false);
    // The second call repeats no cancelling. While pushes are off, registering the card pack
    // schedules nothing either, and the reminder 10007 is not among the cancelled ones.
    pushes.setLocalPushEnabled(false);
    pushes.registerFreeCardPack(kServerNow + kMsPerHour);
    pushes.setNightPushEnabled(true);
    EXPECT_THAT(takeCalls(), ElementsAre(cancelled(10001), cancelled(10002), cancelled(10005), cancelled(10003),
                                         cancelled(10004), "setPushSwitches false true"));
    // The setting is stored the other way round, as disabled.
    EXPECT_TRUE(fake.bools["localPushDisabled"]);
}

}  // namespace
}  // namespace pennant
