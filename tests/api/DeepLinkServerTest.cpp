/*
 * Sends coupon requests to a fake host and records in one list what comes of them: popups or the
 * callback's success. A network popup brings a retry callback, which the fixture keeps for the
 * test to call. Wait messages count up and down, so the destructor can check that each wait begun
 * has ended.
 */
#include "api/DeepLinkServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/GameApi.h"
#include "base/Msg.h"
#include "platform/PlatformPopups.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

class DeepLinkServerTest : public testing::Test, public MsgListenerProtocol {
protected:
    DeepLinkServerTest() {
        MsgManager::getInstance()->subscribe({kMsgWaitBegins, kMsgWaitEnds}, this);
        PlatformPopups::GetInstance()->couponError = [this](const std::string& text) { seen.push_back(text); };
        PlatformPopups::GetInstance()->networkError = [this](int count, Callback<> onRetry) {
            seen.push_back(fmt::format("network {}", count));
            retry = onRetry;
        };
        fake.coupon = "GIFT";
    }
    ~DeepLinkServerTest() override { EXPECT_EQ(waits, 0); }

    void process(const Msg& message) override { waits += message.id == kMsgWaitBegins ? 1 : -1; }
    void send() {
        // Claims only code 201; another code falls through to the error popup.
        const ApiCallback callback(
            this, [this] { seen.emplace_back("redeemed"); }, [](const std::string& code) { return code == "201"; });
        DeepLinkServer::GetInstance()->request(GameApi::requestDeepLinkGift("GIFT", "user", "app", "did", callback));
    }
    void answer(int status, const std::string& body) {
        fake.answerLast(status, body);
        DeepLinkServer::GetInstance()->processFinishedRequests();
    }

    FakeHost fake;
    int waits = 0;
    std::vector<std::string> seen;
    Callback<> retry;
};

TEST_F(DeepLinkServerTest, AnHttpFailureRetriesTheCouponItself) {
    send();
    for (const int status : {500, HostHttp::kFailed}) {
        answer(status, "");
        retry();
    }
    // Index 2 is the second retry: one send and two retries make three requests.
    EXPECT_EQ(fake.requests.at(2).form.at("coupon"), "GIFT");
    answer(200, R"({"code":100})");
    EXPECT_THAT(seen, testing::ElementsAre("network 1", "network 2", "redeemed"));
}

TEST_F(DeepLinkServerTest, ACodeThatNobodyHandlesIsShownAndTheCouponForgotten) {
    for (const char* body : {R"({"code":"201"})", R"({"code":"999"})", "<html>"}) {
        send();
        answer(200, body);
    }
    // The callback claims 201, so three answers give two popups. The unreadable body has no code,
    // which leaves nothing after the colon.
    EXPECT_THAT(seen, testing::ElementsAre("Error : 999", "Error : "));
    EXPECT_EQ(fake.coupon, "");
}

}  // namespace
}  // namespace pennant
