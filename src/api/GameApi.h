/*
 * Declares the game server's calls as free functions grouped by feature, with the league and
 * roster groups defined in LeagueRequests.cpp and RosterRequests.cpp. Apart from
 * requestDeepLinkGift, which hands back an unsent request, a call that returns true has only sent
 * something; the answer reaches the caller later, through the callback. A call refused because
 * another request is open is not queued, so the caller has to make it again. Many calls take
 * several parameters of one type, so swapped ids or codes still compile.
 */
#pragma once

#include <string>
#include <vector>

#include "api/ApiCallback.h"
#include "platform/HttpRequest.h"

/// One function per call of the game server: `GameApi::getRoster({this, &Screen::processRoster})`.
/// Each sends its request and returns true, or returns false when another request is still open.
namespace pennant::GameApi {

// Start-up, sign-in and the user's club

bool getStartUpInfo(const ApiCallback& callback);
bool getResource(const std::string& language, const std::string& resVersion, const ApiCallback& callback);
// Takes the same first two arguments as getResource and adds maxResVersion; all three are strings,
// so only their order tells them apart.
bool getResourceLanguage(const std::string& language, const std::string& resVersion, const std::string& maxResVersion,
                         const ApiCallback& callback);
/// Signs a platform account in.
bool authenticate(const std::string& keshUid, const std::string& did, const std::string& sessionKey,
                  const std::string& email, const ApiCallback& callback);
/// Signs a guest in.
bool authenticate(const std::string& guestUid, const std::string& did, const ApiCallback& callback);
/// Moves a guest's progress to a platform account.
bool transitAuth(const std::string& guestUid, const std::string& did, const std::string& keshUid, int teamNo,
                 const ApiCallback& callback);
/// Creates a guest's club.
bool registerTeam(const std::string& guestUid, const std::string& did, const std::string& teamCode,
                  const ApiCallback& callback);
/// Creates a platform account's club.
bool registerTeam(const std::string& keshUid, const std::string& guestUid, const std::string& did,
                  const std::string& sessionKey, const std::string& teamCode, const std::string& email,
                  const ApiCallback& callback);
bool getTeamMe(const ApiCallback& callback);
bool getTeamInfo(const ApiCallback& callback);
bool getMainInfo(const ApiCallback& callback);
bool getTeamNameChangeInfo(const ApiCallback& callback);
bool changeTeamName(const std::string& teamName, const ApiCallback& callback);
bool changeTeamGreeting(const std::string& greeting, const ApiCallback& callback);
bool changeCountry(const std::string& country, const ApiCallback& callback);
bool levelUpGet(const ApiCallback& callback);
bool levelUpPost(const ApiCallback& callback);
bool receiveAttendanceReward(const ApiCallback& callback);
bool receiveAttendanceNuReward(const ApiCallback& callback);
bool getReview(const ApiCallback& callback);
/// Only builds the request: it goes to the coupon server, whose own client sends it.
HttpRequestPtr requestDeepLinkGift(const std::string& coupon, const std::string& noticeUserId, const std::string& appId,
                                   const std::string& did, const ApiCallback& callback);

// Roster, skills, franchise, managers and the off-season

bool getRoster(const ApiCallback& callback);
// The three strings go out unchanged as the fields roster, dhOrder and noDhOrder, so the caller
// must format them and pass both orders each time.
bool modifyRoster(const std::string& roster, const std::string& dhOrder, const std::string& noDhOrder,
                  const ApiCallback& callback);
bool modifyRosterAuto(const ApiCallback& callback);
// Shares its path with recoverPlayer; the HTTP method alone separates them, GET here and POST
// there.
bool getRecoverInfo(int playerId, const ApiCallback& callback);
bool recoverPlayer(int playerId, const ApiCallback& callback);
// Posts to the roster route; playerRelease is the off-season call, with a route of its own.
bool releasePlayer(int playerId, const ApiCallback& callback);
bool getRosterPlayerRenewalInfo(int playerId, const ApiCallback& callback);
// The roster counterpart of playerRenewal: here the season count becomes part of the path, there
// it is a form field. Neither checks its range.
bool renewalRosterPlayer(int playerId, int seasons, const ApiCallback& callback);
/// Slots count from 1.
bool mountSkill(int playerId, int slot, const std::string& skillCode, const ApiCallback& callback);
bool getSkillInfo(const ApiCallback& callback);
// The codes are sent as skillCode1 and skillCode2 in the order given, and two equal codes are not
// turned away here.
bool combineSkill(const std::string& skillCode1, const std::string& skillCode2, const ApiCallback& callback);
/// Reads the player box.
bool getPlayerRegister(const ApiCallback& callback);
/// Moves players from the player box to the roster.
bool registPlayerRegister(const std::vector<int>& playerIds, const ApiCallback& callback);
// An empty list is not held back on this side: the request still goes out, unlike that of
// readAllMessage.
bool dismissPlayerRegister(const std::vector<int>& playerIds, const ApiCallback& callback);
bool getFranchise(const ApiCallback& callback);
bool registerFranchisePlayer(int playerId, const ApiCallback& callback);
bool getCurrentManager(const ApiCallback& callback);
bool releaseManager(const ApiCallback& callback);
/// The support chosen at the owner's visit.
bool selectedSupport(int choiceNum, const ApiCallback& callback);
bool refreshManagerCandidate(const ApiCallback& callback);
// managerId comes first and plusSeason second, both ints; extendManager sends plusSeason alone.
bool changeManager(int managerId, int plusSeason, const ApiCallback& callback);
bool extendManager(int plusSeason, const ApiCallback& callback);
bool playerRenewal(int playerId, int season, const ApiCallback& callback);
bool playerRelease(int playerId, const ApiCallback& callback);
/// Always signs for three seasons.
bool nonTenderFARenewal(int playerId, const ApiCallback& callback);

// Draft, free-agent market and trades

bool getScoutLobby(const ApiCallback& callback);
bool getDraft(const ApiCallback& callback);
bool draftApRefresh(const ApiCallback& callback);
bool draftTicketRefresh(const ApiCallback& callback);
/// Each filter is 1 when checked, else 0.
bool draftCashRefresh(int alTeam, int nlTeam, int fielder, int pitcher, int cost, const ApiCallback& callback);
bool draftExtendSlot(const ApiCallback& callback);
// slotId names a draft slot, not a player, though both kinds of id are ints.
bool draftSlotPlayer(int slotId, const ApiCallback& callback);
bool faBidAndSellerList(const ApiCallback& callback);
// Takes a player id, whereas the market calls below take faMarketId; both are ints, so the
// compiler does not catch one passed for the other.
bool faRegisterPlayer(int playerId, const ApiCallback& callback);
// The market id comes before the bid: faBidPlayer(12, 300, callback) bids 300 AP on market entry
// 12.
bool faBidPlayer(int faMarketId, int bidAp, const ApiCallback& callback);
/// Takes the player won.
bool faScoutPlayer(int faMarketId, const ApiCallback& callback);
/// Takes back the AP of a lost bid.
bool faReturnPlayer(int faMarketId, const ApiCallback& callback);
/// Collects the AP of a player sold.
bool faCompletedGetAp(int faMarketId, const ApiCallback& callback);
bool faSellerCompleteChecked(int faMarketId, const ApiCallback& callback);
/// Reads the trade's state.
bool prcessTrade(const ApiCallback& callback);
// teamCode, playerType and playerPos are all strings, so a swapped pair compiles and searches with
// the wrong values.
bool searchTradePlayer(const std::string& teamCode, const std::string& playerType, const std::string& playerPos,
                       const ApiCallback& callback);
bool tradeRegister(const std::vector<int>& playerIds, const ApiCallback& callback);
bool negotiatePlayer(int playerId, const ApiCallback& callback);
bool quickCompleteNegotiationInfo(const ApiCallback& callback);
bool quickCompleteNegotiation(const ApiCallback& callback);
bool tradeSuccessScout(const ApiCallback& callback);
bool tradeCancelScout(const ApiCallback& callback);
bool tradeForceCancelScout(const ApiCallback& callback);
bool invalidTrade(const ApiCallback& callback);

// League, ladder and other clubs

bool getCurrentLeague(const ApiCallback& callback);
// The grade is sent as it is, in the form field leagueGrade; no range is checked before sending.
bool selectLeague(int leagueGrade, const ApiCallback& callback);
bool getLeagueSchedule(const ApiCallback& callback);
bool getCurrentLeaders(const ApiCallback& callback);
// playForce has to be passed again to playLeague, because nothing on this side carries it over
// from the prepare call.
bool playPrepare(bool playForce, const ApiCallback& callback);
/// `forceWin` is sent only when it is not empty.
bool playLeague(bool playForce, const std::vector<int>& itemIds, const ApiCallback& callback,
                const std::string& forceWin = {});
bool restLeague(const ApiCallback& callback);
bool proceedLeague(const ApiCallback& callback);
bool receiveLeagueReward(const ApiCallback& callback);
// Reads the club's roster through the current league's route; getOtherTeamRoster goes through the
// roster route, so the two are separate requests in spite of their names.
bool getOtherTeamLegueRoster(int teamId, const ApiCallback& callback);
bool getCurrentLadder(const ApiCallback& callback);
bool joinLadder(const std::string& groupCode, const ApiCallback& callback);
bool getLadderRewardList(const std::string& groupCode, const ApiCallback& callback);
// The one ladder play call that takes a team id: playLadder sends none, so the club has to be
// named here.
bool playLadderPrepare(int teamId, bool playForce, const ApiCallback& callback);
// Sends the same fields as playLeague, but to the ladder route, and likewise leaves out an empty
// forceWin.
bool playLadder(bool playForce, const std::vector<int>& itemIds, const ApiCallback& callback,
                const std::string& forceWin = {});
// Posts below the ladder's play route; the league calls have no counterpart to it.
bool playResume(const ApiCallback& callback);
bool resultLadder(const ApiCallback& callback);
bool getLadderRecord(const ApiCallback& callback);
bool getLadderPrevRecord(const ApiCallback& callback);
bool getCurrentLeaderBoards(const ApiCallback& callback);
bool getOtherLeaderBoards(const std::string& gradeCode, const ApiCallback& callback);
bool getPrevLeaderBoards(const ApiCallback& callback);
// The previous ladder's counterpart of getOtherLeaderBoards, with the grade code as the last path
// segment.
bool getPrevOtherLeaderBoards(const std::string& gradeCode, const ApiCallback& callback);
// Takes a group code, as joinLadder does, and not a grade code as getOtherLeaderBoards does.
bool getWinnerLeaderBoards(const std::string& groupCode, const ApiCallback& callback);
// Claims from the previous ladder, while receiveLeagueReward claims from the current league.
bool receiveLadderReward(const ApiCallback& callback);
// This call and the four below it read different parts of one club, with the team id in a path
// under /teams.
bool getOtherTeam(int teamId, const ApiCallback& callback);
bool getOtherTeamInfo(int teamId, const ApiCallback& callback);
bool getOtherTeamTrophy(int teamId, const ApiCallback& callback);
bool getOtherTeamManager(int teamId, const ApiCallback& callback);
bool getOtherTeamFranchise(int teamId, const ApiCallback& callback);
bool getOtherTeamRoster(int teamId, const ApiCallback& callback);

// Friends, inbox, missions, achievements, news, shop and refills

bool getFriends(const ApiCallback& callback);
bool getRecommendFriends(const ApiCallback& callback);
bool searchFriends(const std::string& keyword, const ApiCallback& callback);
bool sendFriendRequest(int teamId, const ApiCallback& callback);
bool getRecvFriendRequests(const ApiCallback& callback);
bool acceptFriendRequest(int teamId, const ApiCallback& callback);
bool denyFriendRequest(int teamId, const ApiCallback& callback);
bool removeFriend(int teamId, const ApiCallback& callback);
bool playWithFriend(int teamId, const ApiCallback& callback);
bool getInviteRewardInfo(const ApiCallback& callback);
bool inviteSocialFriend(const std::vector<std::string>& inviteFbIds, const ApiCallback& callback);
bool requestSocialLogin(const std::string& fbId, const std::string& inviteFbId, const ApiCallback& callback);
bool getGifts(const ApiCallback& callback);
bool receiveGift(int giftId, const ApiCallback& callback);
// Takes a gift id, like receiveGift; there is no separate kind of id for messages.
bool removeMessage(int giftId, const ApiCallback& callback);
/// Sends nothing when there are no ids.
bool readAllMessage(const std::vector<int>& giftIds, const ApiCallback& callback);
bool getDailyMission(const ApiCallback& callback);
bool receiveDailyMissionReward(int group, const ApiCallback& callback);
bool receiveDailyMissionBonusReward(const ApiCallback& callback);
bool getAchievements(const ApiCallback& callback);
bool receiveAchievementReward(const std::string& listYN, int achvId, int lv, const ApiCallback& callback);
bool getFeeds(const ApiCallback& callback);
bool replyFeed(int feedId, int answer, const ApiCallback& callback);
bool getShop(const ApiCallback& callback);
bool buyItem(int itemId, const ApiCallback& callback);
/// `chargeType` is "ENERGY" or "TICKET".
bool useFullCharge(const std::string& chargeType, const ApiCallback& callback);
bool refreshFullCharge(const std::string& chargeType, const ApiCallback& callback);
// Picks the item by a string code and not by the numeric id that buyItem takes.
bool useInventoryItem(const std::string& itemAttrCode, const ApiCallback& callback);

}  // namespace pennant::GameApi
