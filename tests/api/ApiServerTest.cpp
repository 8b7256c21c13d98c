/*
 * Runs the client against a fake host and checks one ordered list of events. A request goes out
 * through a `GameApi` builder; `answer` gives the newest request its reply and then lets the
 * client process it, which is when the handlers run. The owner's callbacks, the delegate and the
 * two wait messages append to the same list, so a test compares their order as well as their
 * number.
 */
#include "api/ApiServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/GameApi.h"
#include "base/Log.h"
#include "base/Msg.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSuccess = R"({"time":5000,"resultCode":"SUCCESS","data":{"n":7}})";

/// Writes down, in order, all that the client tells its owner, its delegate and the message bus.
class ApiServerTest : public ::testing::Test, public MsgListenerProtocol {
protected:
    struct Delegate : ApiDelegate {
        explicit Delegate(std::vector<std::string>& events) : events(events) {}
        void onHttpFailure(int failures) override { events.push_back(fmt::format("failure {}", failures)); }
        void onUnreadableAnswer() override { events.push_back("unreadable"); }
        void processError(const std::string& code, const JSONNode&) override { events.push_back("central " + code); }
        std::vector<std::string>& events;
    };

    ApiServerTest() {
        api.setDelegate(std::make_unique<Delegate>(events));
        MsgManager::getInstance()->subscribe({kMsgWaitBegins, kMsgWaitEnds}, this);
    }

    void process(const Msg& message) override { events.push_back(message.id == kMsgWaitBegins ? "begin" : "end"); }
    void onData(const JSONNode& data) { events.push_back("data " + data["n"].asText()); }
    bool onError(const std::string& code, const JSONNode&) {
        events.push_back("owner " + code);
        return code == "MINE";
    }

    bool send() { return GameApi::getRoster({this, &ApiServerTest::onData, &ApiServerTest::onError}); }
    std::int64_t answer(int status, const std::string& body) {
        fake.answerLast(status, body);
        return api.processFinishedRequests();
    }

    FakeHost fake;
    ApiServer& api = *ApiServer::getInstance();
    std::vector<std::string> events;
};

TEST_F(ApiServerTest, OnlyOneRequestIsOpenAndAHandlerMaySendTheNext) {
    // The handler sends while the first answer is still being delivered, so the second `begin`
    // comes before the first `end`. The `send` below meets an open request: it returns false and
    // leaves no event. The second answer has neither time nor data, hence 0 and a `data ` with
    // nothing after it.
    EXPECT_TRUE(GameApi::getShop({this, [this] { EXPECT_TRUE(send()); }}));
    EXPECT_FALSE(send());
    EXPECT_EQ(fake.requests.size(), 1u);

    EXPECT_EQ(answer(200, kSuccess), 5000);
    EXPECT_EQ(answer(200, R"({"resultCode":"SUCCESS"})"), 0);
    EXPECT_THAT(events, ElementsAre("begin", "begin", "end", "data ", "end"));
    EXPECT_THAT(fake.clients, ElementsAre(std::pair(15000, 30000)));
}

TEST_F(ApiServerTest, ErrorsGoToTheOwnerAndThenToTheCentralHandler) {
    // An `errMsg` with text is appended to the code: `MINE` and `x` become `MINE\nerrMsg : x\n`.
    // That no longer equals `MINE`, so `onError` returns false and the central handler is told
    // too. A null, or the text `null`, appends nothing.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"resultCode":"MINE"})", {"begin", "owner MINE", "end"}},
        {R"({"resultCode":"X","errorParams":{"errMsg":null}})", {"begin", "owner X", "central X", "end"}},
        {R"({"resultCode":"X","errorParams":{"errMsg":"null"}})", {"begin", "owner X", "central X", "end"}},
        {R"({"resultCode":"MINE","errorParams":{"errMsg":"x"}})",
         {"begin", "owner MINE\nerrMsg : x\n", "central MINE\nerrMsg : x\n", "end"}},
    };
    for (const auto& [body, expected] : cases) {
        events.clear();
        send();
        answer(200, body);
        EXPECT_EQ(events, expected) << body;
    }
}

TEST_F(ApiServerTest, WhatIsNoEnvelopeEndsTheWaitAsUnreadable) {
    for (const char* body : {"", "<html>", R"({"time":1,"resultCode":"SUCC)", "[1]", "7", R"({"time":1,"data":{}})",
                             R"({"resultCode":{}})"}) {
        events.clear();
        ASSERT_TRUE(send());
        // Two of the bodies carry a `time` of 1, yet 0 comes back: a rejected answer gives no
        // server time.
        EXPECT_EQ(answer(200, body), 0);
        EXPECT_THAT(events, ElementsAre("begin", "unreadable", "end")) << body;
    }
}

TEST_F(ApiServerTest, AnUnreadableAnswerKeepsTheServerTimeOfThoseBeforeIt) {
    ASSERT_TRUE(GameApi::getShop({this, [this] {
                                      ASSERT_TRUE(send());
                                      // Answers the nested request before the handler returns, so
                                      // one `processFinishedRequests` call delivers both answers.
                                      // The second brings no time, and the 5000 of the first must
                                      // survive it.
                                      fake.answerLast(200, "<html>");
                                  }}));
    EXPECT_EQ(answer(200, kSuccess), 5000);
    EXPECT_THAT(events, ElementsAre("begin", "begin", "end", "unreadable", "end"));
}

TEST_F(ApiServerTest, FailuresAreCountedInARowAndARetrySendsTheSameRequest) {
    GameApi::changeTeamName("Owls", {this, [this](const JSONNode& data) { onData(data); }});
    // Status 500 counts as a failure even though the body is a valid success envelope.
    answer(500, kSuccess);
    // Set between two attempts: a retry repeats the URL and the form but takes the token anew.
    api.memberToken = "fresh";
    api.retryLastRequest();
    answer(HostHttp::kFailed, "");
    api.retryLastRequest();
    answer(200, kSuccess);
    EXPECT_EQ(fake.requests[2].url, fake.requests[0].url);
    EXPECT_EQ(fake.requests[2].form, fake.requests[0].form);
    EXPECT_EQ(fake.requests[0].headers, (HttpFields{{"memberToken", ""}}));
    EXPECT_EQ(fake.requests[2].headers, (HttpFields{{"memberToken", "fresh"}}));

    // The refusal is reported by the next processing call, and as `failure 1`, because the success
    // before it reset the count.
    fake.refusesRequests = true;
    send();
    api.processFinishedRequests();
    EXPECT_FALSE(api.isBusy());
    EXPECT_THAT(events, ElementsAre("begin", "failure 1", "end", "begin", "failure 2", "end", "begin", "data 7", "end",
                                    "begin", "failure 1", "end"));
}

TEST_F(ApiServerTest, AnOwnerThatIsGoneIsNotCalled) {
    struct Owner : ApiCallbackProtocol {
        void process(const JSONNode&) override { ADD_FAILURE(); }
        bool processError(const std::string&, const JSONNode&) override { return true; }
    };
    auto owner = std::make_unique<Owner>();
    GameApi::getRoster(owner.get());
    // The living owner claims this error. The retries below find it gone: a success then calls
    // nobody, and an error goes straight to the central handler.
    answer(200, R"({"resultCode":"X"})");
    owner.reset();
    for (const char* body : {kSuccess, R"({"resultCode":"X"})"}) {
        api.retryLastRequest();
        answer(200, body);
    }
    EXPECT_THAT(events, ElementsAre("begin", "end", "begin", "end", "begin", "central X", "end"));
}

TEST_F(ApiServerTest, SecretsStayOutOfTheLog) {
    std::string log;
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    api.memberToken = "secret-token";
    GameApi::authenticate("uid", "did", "secret-key", "mail", {});
    // The sink refers to the local `log`, so it has to be taken out before the test returns.
    setLogSink({});
    EXPECT_THAT(log, HasSubstr("sessionKey"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace pennant
