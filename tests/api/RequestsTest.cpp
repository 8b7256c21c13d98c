/*
 * Drives the `GameApi` and `LiveGameApi` builders against a fake host and compares each request,
 * flattened to one line of text, with the literal method, path and fields expected. A builder
 * sends through the shared `ApiServer` and returns whether a request went out; `wire` takes that
 * result, reads the request from the fake, answers it and lets the server process the answer. This
 * order matters because the server refuses a second request while one is open. The coupon builder
 * stands apart: it returns a request object without sending it, so its test reads the object
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "api/ApiServer.h"
#include "api/GameApi.h"
#include "api/LiveGameApi.h"
#include "services/GameContext.h"
#include "tests/support/FakeHost.h"

namespace pennant {
namespace {

// Writes each field as a space, the name, `=` and the value, so the result can be appended
// straight to a path; an empty form adds nothing. The expected texts list form fields by name, not
// in the order of a builder's arguments. A field sent empty still shows, as in `email=`, and so
// differs from one that is left out.
std::string formText(const HttpFields& form) {
    std::string text;
    for (const auto& [name, value] : form) text += " " + name + "=" + value;
    return text;
}

class RequestsTest : public ::testing::Test {
protected:
    /// The request that a builder has just sent, as one line; it is answered, so that the next can go.
    std::string wire(bool sent) {
        // With nothing sent, the last entry of `requests` would belong to an earlier call, or not
        // exist at all. The fixed word lets a test expect this outcome, and makes a refused call
        // show up as a plain mismatch.
        if (!sent) return "nothing";
        // A copy, so the text built below does not depend on what answering does to the fake's
        // list.
        const FakeHost::Request request = fake.requests.back();
        // A result code alone is enough for a success. Both steps are needed: the fake is given
        // the reply here, and the server handles it on the next line. Without them the request
        // would stay open and the next builder would return false.
        fake.answerLast(200, R"({"resultCode":"SUCCESS"})");
        ApiServer::getInstance()->processFinishedRequests();
        const std::string base = "https://game.test/kdx/api";
        // The expected texts leave the base out, so it is checked here for each request. A wrong
        // host or prefix then fails even where the rest of the path matches.
        EXPECT_TRUE(request.url.starts_with(base));
        // The flag becomes a leading word, so a call that gains or loses it no longer matches. For
        // example, a secure POST to base + `/auth/transit` with the field did=d reads `secure POST
        // /auth/transit did=d`. A query is part of the URL and stays attached to the path, while
        // form fields follow after spaces.
        return (request.secure ? "secure " : "") + request.method + " " + request.url.substr(base.size()) +
               formText(request.form);
    }

    FakeHost fake;
};

TEST_F(RequestsTest, SignInIsSecureAndDescribesTheDevice) {
    // The sign-in forms take their language from this string of the host and their country from
    // the game context, not from arguments.
    fake.strings["curr_lang"] = "KO";
    GameContext::getInstance()->country = "KR";
    // Without a session key the call signs in as GUEST: the first argument travels as `guestUid`,
    // and the form has no `keshUid`, `sessionKey` or `email` field.
    EXPECT_EQ(wire(GameApi::authenticate("g", "d", {})),
              "secure POST /auth/@guest authType=GUEST country=KR did=d gameIndex=7 guestUid=g language=KO "
              "marketCode=GOOGLE model=test osVersion=1.0 version=2.0.2");
    // Registration differs from sign-in here: the guest overload still sends `email`, `keshUid`
    // and `sessionKey`, each with an empty value.
    EXPECT_EQ(wire(GameApi::registerTeam("g", "d", "AB", {})),
              "secure POST /teams/@new authType=GUEST country=KR did=d email= gameIndex=7 guestUid=g keshUid= "
              "language=KO marketCode=GOOGLE model=test osVersion=1.0 sessionKey= teamCode=AB version=2.0.2");
    // The longer overload switches `authType` to KESH and fills both ids. The arguments are
    // distinct letters, so two swapped strings would change the text: `k` must land in `keshUid`
    // and `g` in `guestUid`.
    EXPECT_EQ(wire(GameApi::registerTeam("k", "g", "d", "s", "AB", "e", {})),
              "secure POST /teams/@new authType=KESH country=KR did=d email=e gameIndex=7 guestUid=g keshUid=k "
              "language=KO marketCode=GOOGLE model=test osVersion=1.0 sessionKey=s teamCode=AB version=2.0.2");
    // This call is secure too but sends no device description. A team number of 0 is written out
    // as `teamNo=0`, not dropped.
    EXPECT_EQ(wire(GameApi::transitAuth("g", "d", "k", 0, {})),
              "secure POST /auth/transit did=d gameIndex=7 guestUid=g keshUid=k teamNo=0");
}

TEST_F(RequestsTest, ListsOptionalFieldsAndLongIdsTravelAsTheServerExpects) {
    // An empty list still travels, as `itemIds=`, whereas the `forceWin` argument that is not
    // given leaves no field at all.
    EXPECT_EQ(wire(GameApi::playLeague(false, {}, {})), "POST /leagues/@current/play itemIds= playForce=false");
    // Giving `forceWin` is what adds the field, even when its text is `false`. The ids 4 and 9 are
    // joined by a comma into a single field.
    EXPECT_EQ(wire(GameApi::playLadder(true, {4, 9}, {}, "false")),
              "POST /ladders/@current/play forceWin=false itemIds=4,9 playForce=true");
    // Here the list goes into the query of a POST and the form stays empty. The ids keep the
    // caller's order, 12 before 7, and the comma is not encoded.
    EXPECT_EQ(wire(GameApi::registPlayerRegister({12, 7}, {})),
              "POST /playerbox/move/teamPlayerBox/roster?playerIds=12,7");
    // With no ids this builder returns false and sends nothing, unlike `playLeague` above, which
    // sends its empty list.
    EXPECT_EQ(wire(GameApi::readAllMessage({}, {})), "nothing");
    // Empty filters stay in the query with empty values. Query fields are expected in a fixed
    // order of their own, `playerType` before `playerPos`, not sorted by name as the form fields
    // are.
    EXPECT_EQ(wire(GameApi::searchTradePlayer("AB", "", "", {})),
              "GET /trade/search?teamCode=AB&playerType=&playerPos=");
    // The id is above 2147483647, the largest signed 32-bit number. Cut to 32 bits it would read
    // 705032704, so the test fails if the id is narrowed on its way into the path or into the
    // form.
    EXPECT_EQ(wire(LiveGameApi::upgradePlayer(5'000'000'000, {})),
              "POST /live/binder/teamPlayers/5000000000/upgrade playerId=5000000000");

    LiveGameApi::RosterSlots slots;
    // Each slot gets its own value, 100 plus its number, so the text shows which slot feeds which
    // field: slot 0 gives `c=100`, slot 4 `ss=104` and slot 13 `rp3=113`.
    for (int slot = 0; slot < 14; ++slot) slots[slot] = 100 + slot;
    // Leaves a gap at slot 8, which the request must report as `dh=0`; the other fields keep their
    // values.
    slots.erase(8);
    EXPECT_EQ(wire(LiveGameApi::saveMyRoster(slots, {})),
              "POST /live/roster b1=101 b2=102 b3=103 c=100 cf=106 dh=0 lf=105 rf=107 rp1=111 rp2=112 rp3=113 sp1=109 "
              "sp2=110 ss=104");
    // The builder fills the gap in the caller's own map: slot 8 was erased above and is there
    // again after the call. Code that passes a map must expect it to grow.
    EXPECT_TRUE(slots.contains(8));
}

TEST_F(RequestsTest, AnArgumentCannotChangeTheRoute) {
    // The skill code has to remain one path segment. Unencoded, its `/` would start another
    // segment, its `?` a query and its `#` a fragment; the braces are encoded as well. So
    // `a/b?c#{}` becomes `a%2Fb%3Fc%23%7B%7D`.
    EXPECT_EQ(wire(GameApi::mountSkill(3, 1, "a/b?c#{}", {})), "POST /roster/3/skills/1/a%2Fb%3Fc%23%7B%7D");
    // Both dots are encoded, so the path holds no literal `..`, which stands for one level up in a
    // URL. The dots of a query value such as `version=2.0.2` stay as they are.
    EXPECT_EQ(wire(GameApi::joinLadder("..", {})), "POST /ladders/@current/%2E%2E/join");
    // Without encoding, `EN&x=1` would split into the language `EN` and a second parameter `x`. As
    // `EN%26x%3D1` it stays the value of `language`.
    EXPECT_EQ(wire(GameApi::getResource("EN&x=1", "0", {})),
              "GET /resource?marketCode=GOOGLE&version=2.0.2&language=EN%26x%3D1&resVersion=0");
}

/// The calls that the other tests leave out, each with the values that the server is told.
TEST_F(RequestsTest, EveryOtherCallSendsItsMethodPathAndFields) {
    using namespace GameApi;
    namespace Live = LiveGameApi;
    // Feeds the `language=EN` of the sign-in row. The resource calls take their language as an
    // argument instead: one row below asks for KO while this string says EN. That sign-in row also
    // expects an empty `country=`, so the game context must hold no country when this test runs.
    fake.strings["curr_lang"] = "EN";
    // Shared by several rows and deliberately out of numeric order: a builder that sorted its ids
    // would send `7,12` and fail.
    const std::vector<int> ids{12, 7};
    // Stays empty until the starter pack row uses it: with no slot filled, the request must still
    // name the 14 positions, each as 0. As a builder may add slots to the map it is given, a
    // further row should use a map of its own.
    LiveGameApi::RosterSlots slots;
    // Each row holds a lambda and not a result, so building the table sends nothing. Calling the
    // builders right here would leave the first request open and have the following ones refused.
    // The lambdas capture by reference, which is why `ids` and `slots` are declared first and must
    // live until the loop is done. Paths and methods are compared literally, whatever a builder's
    // name suggests: `getReview` is a POST, `releaseManager` a GET, and `cancle` is part of its
    // route. A new row needs the form fields sorted by name.
    const std::pair<std::function<bool()>, std::string> calls[] = {
        {[&] { return getStartUpInfo({}); }, "GET /startup?marketCode=GOOGLE&version=2.0.2"},
        {[&] { return getResource("EN", "4", {}); },
         "GET /resource?marketCode=GOOGLE&version=2.0.2&language=EN&resVersion=4"},
        {[&] { return getResourceLanguage("KO", "3", "5", {}); },
         "GET /resource/lang?marketCode=GOOGLE&version=2.0.2&language=KO&resVersion=3&maxResVersion=5"},
        {[&] { return authenticate("k", "d", "s", "e", {}); },
         "secure POST /auth authType=KESH country= did=d email=e gameIndex=7 keshUid=k language=EN marketCode=GOOGLE "
         "model=test osVersion=1.0 sessionKey=s version=2.0.2"},
        {[&] { return getTeamMe({}); }, "GET /teams/@me"},
        {[&] { return getTeamInfo({}); }, "GET /teams/teamInfo/@me"},
        {[&] { return getMainInfo({}); }, "GET /main"},
        {[&] { return getTeamNameChangeInfo({}); }, "GET /teams/@me/teamName"},
        {[&] { return changeTeamName("N", {}); }, "POST /teams/teamInfo/changeTeamName teamName=N"},
        {[&] { return changeTeamGreeting("G", {}); }, "POST /teams/@me/greeting greeting=G"},
        {[&] { return changeCountry("KR", {}); }, "POST /teams/country/change country=KR"},
        {[&] { return levelUpGet({}); }, "GET /teams/@me/lvUp"},
        {[&] { return levelUpPost({}); }, "POST /teams/@me/lvUp"},
        {[&] { return receiveAttendanceReward({}); }, "POST /teams/@me/attendanceReward"},
        {[&] { return receiveAttendanceNuReward({}); }, "POST /teams/@me/attendanceNuReward"},
        {[&] { return getReview({}); }, "POST /review"},
        {[&] { return getRoster({}); }, "GET /roster"},
        {[&] { return modifyRoster("r", "d", "n", {}); }, "POST /roster/@all dhOrder=d noDhOrder=n roster=r"},
        {[&] { return modifyRosterAuto({}); }, "POST /roster/@auto"},
        {[&] { return getRecoverInfo(3, {}); }, "GET /roster/3/recover"},
        {[&] { return recoverPlayer(3, {}); }, "POST /roster/3/recover"},
        {[&] { return releasePlayer(3, {}); }, "POST /roster/3/release"},
        {[&] { return getRosterPlayerRenewalInfo(3, {}); }, "GET /roster/3/renewal"},
        {[&] { return renewalRosterPlayer(3, 2, {}); }, "POST /roster/3/renewal/2"},
        {[&] { return mountSkill(3, 1, "SK", {}); }, "POST /roster/3/skills/1/SK"},
        {[&] { return getSkillInfo({}); }, "GET /skill"},
        {[&] { return combineSkill("A", "B", {}); }, "POST /skill/combine skillCode1=A skillCode2=B"},
        {[&] { return getPlayerRegister({}); }, "POST /playerbox/teamPlayerBoxs"},
        {[&] { return dismissPlayerRegister({5}, {}); }, "POST /playerbox/release/teamPlayerBoxs?playerIds=5"},
        {[&] { return getFranchise({}); }, "GET /teams/fchise/list"},
        {[&] { return registerFranchisePlayer(3, {}); }, "POST /teams/fchise/registered playerId=3"},
        {[&] { return getCurrentManager({}); }, "GET /teams/@me/teamManager"},
        {[&] { return releaseManager({}); }, "GET /teams/manager/dismiss"},
        {[&] { return selectedSupport(2, {}); }, "POST /leagues/@current/offseason/ownerVisit choiceNum=2"},
        {[&] { return refreshManagerCandidate({}); }, "POST /leagues/@current/offseason/managers/refresh"},
        {[&] { return changeManager(8, 2, {}); },
         "POST /leagues/@current/offseason/managers/change managerId=8 plusSeason=2"},
        {[&] { return extendManager(1, {}); }, "POST /leagues/@current/offseason/managers/extend plusSeason=1"},
        {[&] { return playerRenewal(3, 2, {}); },
         "POST /leagues/@current/offseason/players/renewal playerId=3 season=2"},
        {[&] { return playerRelease(3, {}); }, "POST /leagues/@current/offseason/players/release playerId=3"},
        {[&] { return nonTenderFARenewal(3, {}); },
         "POST /leagues/@current/offseason/nontenderfa/contract playerId=3 season=3"},
        {[&] { return getScoutLobby({}); }, "GET /scout"},
        {[&] { return getDraft({}); }, "POST /draft"},
        {[&] { return draftApRefresh({}); }, "POST /draft/refresh/ap"},
        {[&] { return draftTicketRefresh({}); }, "POST /draft/refresh/ticket"},
        {[&] { return draftCashRefresh(1, 0, 1, 0, 1, {}); },
         "POST /draft/refresh/cash alTeam=1 cost=1 fielder=1 nlTeam=0 pitcher=0"},
        {[&] { return draftExtendSlot({}); }, "POST /draft/extend"},
        {[&] { return draftSlotPlayer(4, {}); }, "POST /draft/4/contract"},
        {[&] { return faBidAndSellerList({}); }, "POST /famarket/list teamRosterYN=Y"},
        {[&] { return faRegisterPlayer(3, {}); }, "POST /famarket/registerAuctionPlayer playerId=3"},
        {[&] { return faBidPlayer(9, 50, {}); }, "POST /famarket/auctionBid bidAp=50 faMarketId=9"},
        {[&] { return faScoutPlayer(9, {}); }, "POST /famarket/auctionMaxBidPlayerGet faMarketId=9"},
        {[&] { return faReturnPlayer(9, {}); }, "POST /famarket/bidFailChargeApGet faMarketId=9"},
        {[&] { return faCompletedGetAp(9, {}); }, "POST /famarket/sellerCompleteApGet faMarketId=9"},
        {[&] { return faSellerCompleteChecked(9, {}); }, "POST /famarket/sellerCompleteChecked faMarketId=9"},
        {[&] { return prcessTrade({}); }, "GET /trade/process"},
        {[&] { return tradeRegister(ids, {}); }, "POST /trade/register playerIds=12,7"},
        {[&] { return negotiatePlayer(3, {}); }, "POST /trade/negotiation/start playerId=3"},
        {[&] { return quickCompleteNegotiationInfo({}); }, "GET /trade/now/complete/cash"},
        {[&] { return quickCompleteNegotiation({}); }, "POST /trade/now/complete"},
        {[&] { return tradeSuccessScout({}); }, "POST /trade/scout"},
        {[&] { return tradeCancelScout({}); }, "POST /trade/scout/cancle"},
        {[&] { return tradeForceCancelScout({}); }, "POST /trade/scout/forceCancle"},
        {[&] { return invalidTrade({}); }, "POST /trade/invalid"},
        {[&] { return getCurrentLeague({}); }, "POST /leagues/@current"},
        {[&] { return selectLeague(2, {}); }, "POST /leagues/@current/selectLeague leagueGrade=2"},
        {[&] { return getLeagueSchedule({}); }, "GET /leagues/@current/schedule"},
        {[&] { return getCurrentLeaders({}); }, "GET /leagues/@current/leaders"},
        {[&] { return playPrepare(true, {}); }, "POST /leagues/@current/play/prepare playForce=true"},
        {[&] { return playLeague(true, ids, {}, "true"); },
         "POST /leagues/@current/play forceWin=true itemIds=12,7 playForce=true"},
        {[&] { return restLeague({}); }, "POST /leagues/@current/rest"},
        {[&] { return proceedLeague({}); }, "POST /leagues/@current/proceed"},
        {[&] { return receiveLeagueReward({}); }, "POST /leagues/@current/reward"},
        {[&] { return getOtherTeamLegueRoster(21, {}); }, "GET /leagues/@current/team/21"},
        {[&] { return getCurrentLadder({}); }, "POST /ladders/@current"},
        {[&] { return joinLadder("G1", {}); }, "POST /ladders/@current/G1/join"},
        {[&] { return getLadderRewardList("G1", {}); }, "GET /ladders/@current/G1/rewardInfo"},
        {[&] { return playLadderPrepare(21, false, {}); }, "POST /ladders/@current/play/prepare/21 playForce=false"},
        {[&] { return playResume({}); }, "POST /ladders/@current/play/resume"},
        {[&] { return resultLadder({}); }, "POST /ladders/@current/result"},
        {[&] { return getLadderRecord({}); }, "GET /ladders/@current/gameLogs"},
        {[&] { return getLadderPrevRecord({}); }, "GET /ladders/@prev/gameLogs"},
        {[&] { return getCurrentLeaderBoards({}); }, "GET /ladders/@current/leaderboards"},
        {[&] { return getOtherLeaderBoards("S", {}); }, "GET /ladders/@current/leaderboards/S"},
        {[&] { return getPrevLeaderBoards({}); }, "GET /ladders/@prev/leaderboards"},
        {[&] { return getPrevOtherLeaderBoards("S", {}); }, "GET /ladders/@prev/leaderboards/S"},
        {[&] { return getWinnerLeaderBoards("G1", {}); }, "GET /ladders/winners/G1"},
        {[&] { return receiveLadderReward({}); }, "POST /ladders/@prev/reward"},
        {[&] { return getOtherTeam(21, {}); }, "GET /teams/21"},
        {[&] { return getOtherTeamInfo(21, {}); }, "GET /teams/21/info"},
        {[&] { return getOtherTeamTrophy(21, {}); }, "GET /teams/21/trophy"},
        {[&] { return getOtherTeamManager(21, {}); }, "GET /teams/21/manager"},
        {[&] { return getOtherTeamFranchise(21, {}); }, "GET /teams/21/fchise"},
        {[&] { return getOtherTeamRoster(21, {}); }, "POST /roster/@away awayTeamId=21"},
        {[&] { return getFriends({}); }, "GET /friends"},
        {[&] { return getRecommendFriends({}); }, "GET /friends/recommends"},
        {[&] { return searchFriends("kim", {}); }, "POST /friends/search keyword=kim"},
        {[&] { return sendFriendRequest(21, {}); }, "POST /friends/requests/send/21"},
        {[&] { return getRecvFriendRequests({}); }, "GET /friends/requests/@recv"},
        {[&] { return acceptFriendRequest(21, {}); }, "POST /friends/requests/accept/21"},
        {[&] { return denyFriendRequest(21, {}); }, "POST /friends/requests/deny/21"},
        {[&] { return removeFriend(21, {}); }, "POST /friends/remove/21"},
        {[&] { return playWithFriend(21, {}); }, "POST /friends/play/21"},
        {[&] { return getInviteRewardInfo({}); }, "GET /friends/social/rewards"},
        {[&] {
             // Text ids are joined like numeric ones: `a` and `b` become the single field
             // `inviteFbIds=a,b`, not one field for each friend.
             return inviteSocialFriend({"a", "b"}, {});
         },
         "POST /friends/social/invites inviteFbIds=a,b"},
        {[&] { return requestSocialLogin("me", "you", {}); },
         "POST /friends/social/login/invite/gift fbId=me inviteFbId=you"},
        {[&] { return getGifts({}); }, "GET /gifts"},
        {[&] { return receiveGift(6, {}); }, "POST /gifts/6/recv"},
        {[&] { return removeMessage(6, {}); }, "POST /gifts/6/remove"},
        {[&] { return readAllMessage(ids, {}); }, "POST /gifts/readConfirm teamGiftIds=12,7"},
        {[&] { return getDailyMission({}); }, "POST /mission/daily/list"},
        {[&] { return receiveDailyMissionReward(2, {}); }, "POST /mission/daily/receiveReward group=2"},
        {[&] { return receiveDailyMissionBonusReward({}); }, "POST /mission/daily/allReceiveReward"},
        {[&] { return getAchievements({}); }, "GET /achievement"},
        {[&] { return receiveAchievementReward("Y", 30, 2, {}); }, "POST /achievement/reward?listYN=Y&achvId=30&lv=2"},
        {[&] { return getFeeds({}); }, "POST /feeds"},
        {[&] { return replyFeed(5, 1, {}); }, "POST /feeds/5/reply/1"},
        {[&] { return getShop({}); }, "GET /shop"},
        {[&] { return buyItem(11, {}); }, "POST /items/11/buy"},
        {[&] { return useFullCharge("ENERGY", {}); }, "POST /teams/full/charge?chargeType=ENERGY"},
        {[&] { return refreshFullCharge("TICKET", {}); }, "POST /teams/full/charge/refresh?chargeType=TICKET"},
        {[&] { return useInventoryItem("ITEM_AP", {}); }, "POST /teams/@me/inventory/ITEM_AP"},
        {[&] { return Live::getSelectMode({}); }, "GET /modeSelect"},
        {[&] { return Live::getMain({}); }, "GET /live/main"},
        {[&] { return Live::earnLp(20260412, {}); }, "POST /live/main/receiveDailyPoint dateId=20260412"},
        {[&] { return Live::getMyRoster({}); }, "GET /live/roster"},
        {[&] { return Live::saveStarterPack(slots, {}); },
         "POST /live/roster/starterPack b1=0 b2=0 b3=0 c=0 cf=0 dh=0 lf=0 rf=0 rp1=0 rp2=0 rp3=0 sp1=0 sp2=0 ss=0"},
        {[&] { return Live::getMySubstitutionPlayers({}); }, "GET /live/roster/substitutes"},
        {[&] { return Live::getStarterPack({}); }, "GET /live/roster/starterPack"},
        {[&] { return Live::getStanding({}); }, "GET /live/standing"},
        {[&] { return Live::getCurrentSchedule({}); }, "GET /live/schedule"},
        {[&] { return Live::getSchedule(20260412, {}); }, "GET /live/schedule/20260412"},
        {[&] { return Live::getLeaderBoard({}); }, "GET /live/leaderboard"},
        {[&] { return Live::getShop({}); }, "GET /live/shop"},
        {[&] { return Live::exchange({}); }, "POST /live/shop/exchange"},
        {[&] { return Live::buyItem(11, "", {}); }, "POST /live/items/11/buy itemId=11 paymentType="},
        {[&] { return Live::getRankInfo(9, {}); }, "GET /live/stats/9"},
        {[&] { return Live::getPlayerSpec(9, {}); }, "GET /live/stats/9/report"},
        {[&] { return Live::getPlayerCardBackInfo(9, {}); }, "GET /live/stats/9/B"},
        {[&] { return Live::getPlayerCardInfo(9, "G", {}); }, "GET /live/players/9/G"},
        {[&] { return Live::getBinderTeamList(2026, {}); }, "GET /live/binder/2026"},
        {[&] { return Live::getBinderTeam(2026, "NYY", {}); }, "GET /live/binder/2026/teams/NYY"},
        {[&] { return Live::getBinderSpecial(2026, "ALL", {}); }, "GET /live/binder/2026/specials/ALL"},
    };
    // The builder runs first and `wire` then answers its request, so the server is free again
    // before the next row. A mismatch does not end the loop, and the remaining rows are still
    // checked. For `removeFriend(21)` the base is cut from the URL and the form is empty, which
    // gives `POST /friends/remove/21`.
    for (const auto& [call, expected] : calls) EXPECT_EQ(wire(call()), expected);
}

TEST_F(RequestsTest, TheCouponIsOnlyBuiltAndGoesToItsOwnHost) {
    // The builder only returns the request; passing it to a server is up to the caller. `wire`
    // cannot be used here, because it reads what the fake host has received.
    const HttpRequestPtr request = GameApi::requestDeepLinkGift("GIFT", "u", "pkg", "d", {});
    // The full URL is compared, since the coupon host does not share the game's base. The user
    // travels as `h` and the package as `appId`, while `etc` and `k` are sent with empty values.
    EXPECT_EQ(request->url + formText(request->postData),
              "https://coupon.test/ci/coupon_page/version2/submit appId=pkg coupon=GIFT did=d dummy=0 etc= h=u k= "
              "lang=en platform=h");
    // Shows that building alone puts nothing on the wire.
    EXPECT_TRUE(fake.requests.empty());
}

}  // namespace
}  // namespace pennant
