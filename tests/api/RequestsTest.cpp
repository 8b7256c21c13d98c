#include <gtest/gtest.h>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "api/LiveGameApi.h"
#include "services/GameContext.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

std::string formText(const HttpFields& form) {
    std::string text;
    for (const auto& [name, value] : form) text += " " + name + "=" + value;
    return text;
}

class RequestsTest : public ::testing::Test {
protected:
    /// The request that a builder has just sent, as one line; it is answered, so that the next can go.
    std::string wire(bool sent) {
        if (!sent) return "nothing";
        const FakeHost::Request request = fake.requests.back();
        fake.answerLast(200, R"({"resultCode":"SUCCESS"})");
        ApiServer::getInstance()->processFinishedRequests();
        const std::string base = "https://game.test/kdx/api";
        EXPECT_TRUE(request.url.starts_with(base));
        return (request.secure ? "secure " : "") + request.method + " " + request.url.substr(base.size()) +
               formText(request.form);
    }

    FakeHost fake;
};

TEST_F(RequestsTest, SignInIsSecureAndDescribesTheDevice) {
    fake.strings["curr_lang"] = "KO";
    GameContext::getInstance()->country = "KR";
    EXPECT_EQ(wire(GameApi::authenticate("g", "d", {})),
              "secure POST /auth/@guest authType=GUEST country=KR did=d gameIndex=7 guestUid=g language=KO "
              "marketCode=GOOGLE model=test osVersion=1.0 version=2.0.2");
    EXPECT_EQ(wire(GameApi::registerTeam("g", "d", "AB", {})),
              "secure POST /teams/@new authType=GUEST country=KR did=d email= gameIndex=7 guestUid=g keshUid= "
              "language=KO marketCode=GOOGLE model=test osVersion=1.0 sessionKey= teamCode=AB version=2.0.2");
    EXPECT_EQ(wire(GameApi::registerTeam("k", "g", "d", "s", "AB", "e", {})),
              "secure POST /teams/@new authType=KESH country=KR did=d email=e gameIndex=7 guestUid=g keshUid=k "
              "language=KO marketCode=GOOGLE model=test osVersion=1.0 sessionKey=s teamCode=AB version=2.0.2");
    EXPECT_EQ(wire(GameApi::transitAuth("g", "d", "k", 0, {})),
              "secure POST /auth/transit did=d gameIndex=7 guestUid=g keshUid=k teamNo=0");
}

TEST_F(RequestsTest, ListsOptionalFieldsAndLongIdsTravelAsTheServerExpects) {
    EXPECT_EQ(wire(GameApi::playLeague(false, {}, {})), "POST /leagues/@current/play itemIds= playForce=false");
    EXPECT_EQ(wire(GameApi::playLadder(true, {4, 9}, {}, "false")),
              "POST /ladders/@current/play forceWin=false itemIds=4,9 playForce=true");
    EXPECT_EQ(wire(GameApi::registPlayerRegister({12, 7}, {})),
              "POST /playerbox/move/teamPlayerBox/roster?playerIds=12,7");
    EXPECT_EQ(wire(GameApi::readAllMessage({}, {})), "nothing");
    EXPECT_EQ(wire(GameApi::searchTradePlayer("AB", "", "", {})),
              "GET /trade/search?teamCode=AB&playerType=&playerPos=");
    EXPECT_EQ(wire(LiveGameApi::upgradePlayer(5'000'000'000, {})),
              "POST /live/binder/teamPlayers/5000000000/upgrade playerId=5000000000");

    LiveGameApi::RosterSlots slots;
    for (int slot = 0; slot < 14; ++slot) slots[slot] = 100 + slot;
    slots.erase(8);
    EXPECT_EQ(wire(LiveGameApi::saveMyRoster(slots, {})),
              "POST /live/roster b1=101 b2=102 b3=103 c=100 cf=106 dh=0 lf=105 rf=107 rp1=111 rp2=112 rp3=113 sp1=109 "
              "sp2=110 ss=104");
    EXPECT_TRUE(slots.contains(8));
}

TEST_F(RequestsTest, AnArgumentCannotChangeTheRoute) {
    EXPECT_EQ(wire(GameApi::mountSkill(3, 1, "a/b?c#{}", {})), "POST /roster/3/skills/1/a%2Fb%3Fc%23%7B%7D");
    EXPECT_EQ(wire(GameApi::joinLadder("..", {})), "POST /ladders/@current/%2E%2E/join");
    EXPECT_EQ(wire(GameApi::getResource("EN&x=1", "0", {})),
              "GET /resource?marketCode=GOOGLE&version=2.0.2&language=EN%26x%3D1&resVersion=0");
}

TEST_F(RequestsTest, TheCouponIsOnlyBuiltAndGoesToItsOwnHost) {
    const HttpRequestPtr request = GameApi::requestDeepLinkGift("GIFT", "u", "pkg", "d", {});
    EXPECT_EQ(request->url + formText(request->postData),
              "https://coupon.test/ci/coupon_page/version2/submit appId=pkg coupon=GIFT did=d dummy=0 etc= h=u k= "
              "lang=en platform=h");
    EXPECT_TRUE(fake.requests.empty());
}

}  // namespace
}  // namespace pennant
