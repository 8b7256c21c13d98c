/*
 * Checks vnt callbacks, event tracking, external addresses and achievements, mostly through the
 * calls that FakeHost records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Activity.h"
#include "platform/PlayGames.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

using testing::ElementsAre;

TEST(Activity, CallbacksLapseWithTheirTarget) {
    FakeHost fake;
    int calls = 0;
    vnt::proceedGame();
    {
        Trackable screen;
        // The weights 1 and 10 show which callback ran: 11 means each ran once, and a second round
        // after `screen` is gone would make it 22.
        vnt::registerUserAgreeCallback({&screen, [&] { calls += 1; }});
        vnt::showTalvaneForEvent({&screen, [&] { calls += 10; }}, true);
        vnt::proceedGame();
        vnt::talvaneClosed();
    }
    vnt::proceedGame();
    vnt::talvaneClosed();
    EXPECT_EQ(calls, 11);
}

TEST(Activity, AOnceOnlyEventIsNotSentAgainAfterARestart) {
    FakeHost fake;
    ToastCloudWrapper::checkEvent("reachedShop", 4);
    // Drops the state held in singletons, so the second event can be held back only by something
    // that outlives them. Its different value, 5, would show in the calls.
    resetSingletons();
    ToastCloudWrapper::checkEvent("reachedShop", 5);
    EXPECT_THAT(fake.calls, ElementsAre("trackEvent Event Live reachedShop 1 4"));
}

TEST(Activity, OpensOnlyWebAndStoreAddresses) {
    FakeHost fake;
    for (const char* url : {"HTTPS://a.test/x", "market://details?id=a", "file:///etc/passwd", "--help", ""}) {
        openExternalUrl(url);
    }
    EXPECT_THAT(fake.calls, ElementsAre("openUrl HTTPS://a.test/x", "openUrl market://details?id=a"));
}

TEST(PlayGames, EachTagOwnsFiveAchievements) {
    FakeHost fake;
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::Franchise);
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag{7});
    gs::unLockAllAchievement();
    // Two increments, one of them with an empty list for tag 7, and six unlocks of five ids each,
    // a7 to a36.
    ASSERT_EQ(fake.calls.size(), 8u);
    EXPECT_EQ(fake.calls[0], "increment a27,a28,a29,a30,a31");
    EXPECT_EQ(fake.calls[1], "increment ");
    EXPECT_EQ(fake.calls[2], "unlock a7,a8,a9,a10,a11");
    EXPECT_EQ(fake.calls[7], "unlock a32,a33,a34,a35,a36");
}

}  // namespace
}  // namespace pennant
