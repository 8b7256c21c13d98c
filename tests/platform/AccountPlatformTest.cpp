/*
 * Runs the account calls of KeshApi against a FakeHost and checks which callbacks, popups and wait
 * messages follow. The fixture writes success names and popup texts into one list, `seen`, so a
 * test can assert their relative order, and it keeps the newest retry in `retry`. Answers enter
 * through keshResponseCallback, and nothing reaches `seen` until processFinishedRequest is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/Msg.h"
#include "platform/KeshApi.h"
#include "platform/PlatformPopups.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountPlatformTest : public testing::Test, public MsgListenerProtocol {
protected:
    AccountPlatformTest() {
        MsgManager::getInstance()->subscribe({kMsgWaitBegins, kMsgWaitEnds}, this);
        PlatformPopups& popups = *PlatformPopups::GetInstance();
        popups.networkError = [this](int count, Callback<> onRetry) { popups_(count, "network", onRetry); };
        // popups_ is declared last but is usable here, because a constructor's body runs after the
        // initialisers of all members.
        popups.accountError = popups_;
    }

    // Only two message ids are subscribed, so whatever is not a begin counts as an end; zero means
    // that begins and ends balance.
    void process(const Msg& message) override { waits += message.id == kMsgWaitBegins ? 1 : -1; }

    KeshApi::Success note(const std::string& name) {
        return {this, [this, name] { seen.push_back(name); }};
    }
    void answerLast(const std::string& text) {
        // Answers the newest ticket, so a request must have been made before this is called.
        keshResponseCallback(fake.tickets.back(), text);
        KeshApiServer::GetInstance()->processFinishedRequest();
    }

    FakeHost fake;
    int waits = 0;
    std::vector<std::string> seen;
    Callback<> retry;

private:
    std::function<void(int, const std::string&, Callback<>)> popups_ = [this](int count, auto& text, auto onRetry) {
        seen.push_back(fmt::format("popup {} {}", count, text));
        retry = onRetry;
    };
};

TEST_F(AccountPlatformTest, AnswersFromAnotherThreadAreHandedOutInTheOrderOfTheirRequests) {
    KeshApi::getMe(note("me"), {});
    KeshApi::authGuest("a\"b", note("guest"), {});
    KeshApi::receivedInvite(1, note("unanswered"), {});
    std::thread([this] {
        // The second request is answered before the first, and the third gets no answer. The join
        // below makes it sound to read `seen` from the test's thread.
        for (const int ticket : {fake.tickets[1], fake.tickets[0], 999})
            keshResponseCallback(ticket, R"({"error_code":0})");
    }).join();
    EXPECT_THAT(seen, IsEmpty());

    KeshApiServer::GetInstance()->processFinishedRequest();
    EXPECT_THAT(seen, ElementsAre("me", "guest"));
    // Three requests were made and two answered, so one wait is still open.
    EXPECT_EQ(waits, 1);
    EXPECT_THAT(fake.calls, ElementsAre("asyncRequest user/me ", R"(asyncRequest guest/auth {"guest_uid":"a\"b"})",
                                        R"(socialRequest facebook social/received_invite {"limit":"1"})"));
}

TEST_F(AccountPlatformTest, EachFailureOffersARetryOfTheSameCallAndLeavesNoWaitOpen) {
    KeshApi::bindGuest("guest", "account", note("bound"));
    // Each failing answer raises the popup's count by one and its retry sends the call again: one
    // call and four retries make the five expected below.
    for (const char* answer : {"", "{}", R"({"error_code":2000})", R"({"error_code":7,"error_msg":"odd"})"}) {
        answerLast(answer);
        retry();
    }
    answerLast(R"({"error_code":0})");
    EXPECT_THAT(seen, ElementsAre("popup 1 invalid json", "popup 2 not exist error_code", "popup 3 network",
                                  "popup 4 odd", "bound"));
    EXPECT_EQ(fake.calls, std::vector<std::string>(5, "guestBind guest account"));
    EXPECT_EQ(waits, 0);

    // A new call starts counting its failures from 1 again.
    KeshApi::auth({}, {});
    answerLast("");
    EXPECT_EQ(seen.back(), "popup 1 invalid json");
}

TEST_F(AccountPlatformTest, AnErrorThatItsOwnerHandlesOpensNoPopup) {
    // Returning true marks the error as handled; the code arrives as text although the answer
    // holds a number.
    const KeshApi::Error onError{this, [](const std::string& code) { return code == "-1001"; }};
    KeshApi::auth({}, onError);
    answerLast(R"({"error_code":-1001})");
    EXPECT_THAT(seen, IsEmpty());
    KeshApi::auth({}, onError);
    answerLast(R"({"error_code":5})");
    // The answer has no error_msg, so the popup's text is empty and the entry ends in a space.
    EXPECT_THAT(seen, ElementsAre("popup 1 "));
    EXPECT_EQ(KeshApiServer::GetInstance()->handledErrorCount(), 2);
}

TEST_F(AccountPlatformTest, ARefusedCallOpensNoWaitAndARefusedRetryEndsItsOwn) {
    fake.accountResult = 3;
    EXPECT_FALSE(KeshApi::createGuest(note("created"), {}));
    answerLast(R"({"error_code":0})");
    EXPECT_THAT(seen, IsEmpty());

    beginWait();
    fake.accountResult = HostAccounts::kAccepted;
    KeshApi::createGuest({}, {});
    answerLast("");
    fake.accountResult = 3;
    retry();
    EXPECT_EQ(seen.back(), "popup 2 request refused");
    EXPECT_EQ(waits, 0);
}

}  // namespace
}  // namespace pennant
