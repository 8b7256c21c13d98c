/*
 * Checks that the practice server knows every request that the game's API builders can send. Each
 * builder is called with sample arguments, a fake host records the request that it makes, and a
 * real HTTP client sends that request to the practice server. The answer returns through the fake
 * host before the next builder runs. The distinct requests are then counted against the
 * declarations in the API header, so a builder missing from the lists fails the test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <set>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "api/LiveGameApi.h"
#include "base/Files.h"
#include "base/Text.h"
#include "practice/Server.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

/// Something to pass for a builder's argument.
template <class T>
T sample() {
    // Not an empty string, so that a text placed in a path or form leaves something there.
    if constexpr (std::is_same_v<T, std::string>) {
        return "1";
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::vector<int>>) {
        // A number becomes 1, a bool true, and a vector of ints a list with the single element 1.
        return {1};
    } else {
        // Other types, such as a callback, take their default value.
        return {};
    }
}

// Counts the lines that start with `bool ` in the first column, so each overload counts separately
// and indented lines do not count. It relies on every builder's declaration starting that way; a
// header that cannot be read makes `value()` throw.
int buildersDeclaredIn(const std::string& header) {
    const std::vector<std::string> lines = split(readFile(PENNANT_SOURCES "/" + header).value(), '\n');
    return static_cast<int>(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("bool "); }));
}

class ServedRoutes : public testing::Test {
protected:
    // Builders must form their URLs from the practice server's address, as `send` cuts that prefix
    // off again.
    ServedRoutes() { fake_.configuration.serverUrl = server_.url(); }

    // The comma fold sends the builders one at a time, in the order listed. An overloaded name
    // cannot be deduced for `auto`, so such a builder has to be cast to one signature by the
    // caller.
    void expectServed(auto... builders) { (send(builders), ...); }

    std::set<std::string> sent;

private:
    template <class... Arguments>
    void send(bool (*builder)(Arguments...)) {
        // The tuple holds decayed copies, so a `const std::string&` parameter refers to a string
        // that lives until `send` returns. The braces also make the samples in parameter order.
        std::tuple arguments{sample<std::decay_t<Arguments>>()...};
        ASSERT_TRUE(std::apply(builder, arguments));
        const FakeHost::Request request = fake_.requests.back();
        // Keeps whatever follows the server's address, including a query, which therefore also
        // tells requests apart in `sent`.
        const std::string path = request.url.substr(server_.url().size());
        httplib::Client client(server_.url());
        const httplib::Result answer =
            request.method == "GET" ? client.Get(path)
                                    : client.Post(path, httplib::Params(request.form.begin(), request.form.end()));
        // A missing answer ends `send` for this builder alone; the fold goes on with the next one.
        ASSERT_TRUE(answer) << path;

        // A refusal will do, as the arguments are nonsense.
        EXPECT_TRUE(JSONNode::parse(answer->body).value_or(JSONNode()).has("resultCode"))
            << request.method << " " << path << " gives " << answer->status;
        // Builders with the same method and path count separately only if their `authType`
        // differs; otherwise the set merges them and the final count falls short.
        sent.insert(request.method + path + (request.form.contains("authType") ? request.form.at("authType") : ""));
        // Finishes this request before the next builder runs, so that requests do not pile up
        // unanswered in the API server.
        fake_.answerLast(answer->status, answer->body);
        ApiServer::getInstance()->processFinishedRequests();
    }

    FakeHost fake_;
    practice::Server server_{{.scenario = "season"}};
};

TEST_F(ServedRoutes, ThePracticeServerAnswersEveryRequestOfManagerMode) {
    using namespace GameApi;
    using Text = const std::string&;
    using Answer = const ApiCallback&;
    // The casts pick each overload by its parameters. These four must leave four different entries
    // in `sent`, as the header declares each of them on a line of its own.
    expectServed(static_cast<bool (*)(Text, Text, Answer)>(authenticate),
                 static_cast<bool (*)(Text, Text, Text, Text, Answer)>(authenticate),
                 static_cast<bool (*)(Text, Text, Text, Answer)>(registerTeam),
                 static_cast<bool (*)(Text, Text, Text, Text, Text, Text, Answer)>(registerTeam));
    expectServed(getStartUpInfo, getResource, getResourceLanguage, transitAuth, getTeamMe, getTeamInfo, getMainInfo,
                 getTeamNameChangeInfo, changeTeamName, changeTeamGreeting, changeCountry, levelUpGet, levelUpPost,
                 receiveAttendanceReward, receiveAttendanceNuReward, getReview, getRoster, modifyRoster,
                 modifyRosterAuto, getRecoverInfo, recoverPlayer, releasePlayer, getRosterPlayerRenewalInfo,
                 renewalRosterPlayer, mountSkill, getSkillInfo, combineSkill, getPlayerRegister, registPlayerRegister,
                 dismissPlayerRegister, getFranchise, registerFranchisePlayer, getCurrentManager, releaseManager,
                 selectedSupport, refreshManagerCandidate, changeManager, extendManager, playerRenewal, playerRelease,
                 nonTenderFARenewal, getScoutLobby, getDraft, draftApRefresh, draftTicketRefresh, draftCashRefresh,
                 draftExtendSlot, draftSlotPlayer, faBidAndSellerList, faRegisterPlayer, faBidPlayer, faScoutPlayer,
                 faReturnPlayer, faCompletedGetAp, faSellerCompleteChecked, prcessTrade, searchTradePlayer,
                 tradeRegister, negotiatePlayer, quickCompleteNegotiationInfo, quickCompleteNegotiation,
                 tradeSuccessScout, tradeCancelScout, tradeForceCancelScout, invalidTrade, getCurrentLeague,
                 selectLeague, getLeagueSchedule, getCurrentLeaders, playPrepare, playLeague, restLeague, proceedLeague,
                 receiveLeagueReward, getOtherTeamLegueRoster, getCurrentLadder, joinLadder, getLadderRewardList,
                 playLadderPrepare, playLadder, playResume, resultLadder, getLadderRecord, getLadderPrevRecord,
                 getCurrentLeaderBoards, getOtherLeaderBoards, getPrevLeaderBoards, getPrevOtherLeaderBoards,
                 getWinnerLeaderBoards, receiveLadderReward, getOtherTeam, getOtherTeamInfo, getOtherTeamTrophy,
                 getOtherTeamManager, getOtherTeamFranchise, getOtherTeamRoster, getFriends, getRecommendFriends,
                 searchFriends, sendFriendRequest, getRecvFriendRequests, acceptFriendRequest, denyFriendRequest,
                 removeFriend, playWithFriend, getInviteRewardInfo, inviteSocialFriend, requestSocialLogin, getGifts,
                 receiveGift, removeMessage, readAllMessage, getDailyMission, receiveDailyMissionReward,
                 receiveDailyMissionBonusReward, getAchievements, receiveAchievementReward, getFeeds, replyFeed,
                 getShop, buyItem, useFullCharge, refreshFullCharge, useInventoryItem);
    // The two sides differ if the header gains a builder that is not listed above, or if two
    // listed builders send the same request. `std::ssize` is signed, to match the `int` on the
    // other side.
    EXPECT_EQ(std::ssize(sent), buildersDeclaredIn("api/GameApi.h"));
}

TEST_F(ServedRoutes, ThePracticeServerAnswersEveryRequestOfLiveMode) {
    using namespace LiveGameApi;
    // Names such as `getShop` and `buyItem` exist in both API namespaces; the using directive
    // inside each test makes them mean that mode's own builders.
    expectServed(getSelectMode, getMain, earnLp, getMyRoster, saveMyRoster, getMySubstitutionPlayers, getStarterPack,
                 saveStarterPack, getStanding, getCurrentSchedule, getSchedule, getLeaderBoard, getShop, exchange,
                 buyItem, getRankInfo, getPlayerSpec, getPlayerCardBackInfo, getPlayerCardInfo, upgradePlayer,
                 getBinderTeamList, getBinderTeam, getBinderSpecial);
    EXPECT_EQ(std::ssize(sent), buildersDeclaredIn("api/LiveGameApi.h"));
}

}  // namespace
}  // namespace pennant
