/*
 * Turns friend, gift, mission, achievement, feed, shop and item actions into requests to the game
 * server. Ids mostly fill the path through route, while free text and lists travel as form fields.
 * The functions return the send function's answer, and readAllMessage also answers false by itself
 * when it has nothing to send.
 */
#include "api/GameApi.h"
#include "api/Route.h"

namespace pennant::GameApi {

bool getFriends(const ApiCallback& callback) {
    return sendGet("/friends", callback);
}

bool getRecommendFriends(const ApiCallback& callback) {
    return sendGet("/friends/recommends", callback);
}

// The keyword goes into the form as it is, since route escapes only what fills a path or query.
bool searchFriends(const std::string& keyword, const ApiCallback& callback) {
    return sendPost("/friends/search", {{"keyword", keyword}}, callback);
}

bool sendFriendRequest(int teamId, const ApiCallback& callback) {
    return sendPost(route("/friends/requests/send/{}", teamId), callback);
}

// "@recv" is a fixed part of the path, not an argument.
bool getRecvFriendRequests(const ApiCallback& callback) {
    return sendGet("/friends/requests/@recv", callback);
}

bool acceptFriendRequest(int teamId, const ApiCallback& callback) {
    return sendPost(route("/friends/requests/accept/{}", teamId), callback);
}

bool denyFriendRequest(int teamId, const ApiCallback& callback) {
    return sendPost(route("/friends/requests/deny/{}", teamId), callback);
}

bool removeFriend(int teamId, const ApiCallback& callback) {
    return sendPost(route("/friends/remove/{}", teamId), callback);
}

bool playWithFriend(int teamId, const ApiCallback& callback) {
    return sendPost(route("/friends/play/{}", teamId), callback);
}

bool getInviteRewardInfo(const ApiCallback& callback) {
    return sendGet("/friends/social/rewards", callback);
}

// The ids become one field joined by commas. Unlike readAllMessage, this sends the request for an
// empty list too.
bool inviteSocialFriend(const std::vector<std::string>& inviteFbIds, const ApiCallback& callback) {
    return sendPost("/friends/social/invites", {{"inviteFbIds", commaList(inviteFbIds)}}, callback);
}

bool requestSocialLogin(const std::string& fbId, const std::string& inviteFbId, const ApiCallback& callback) {
    return sendPost("/friends/social/login/invite/gift", {{"fbId", fbId}, {"inviteFbId", inviteFbId}}, callback);
}

bool getGifts(const ApiCallback& callback) {
    return sendGet("/gifts", callback);
}

bool receiveGift(int giftId, const ApiCallback& callback) {
    return sendPost(route("/gifts/{}/recv", giftId), callback);
}

bool removeMessage(int giftId, const ApiCallback& callback) {
    return sendPost(route("/gifts/{}/remove", giftId), callback);
}

// An empty list stops at the first operand: nothing is sent and the callback is not handed on.
// False therefore means either that there was nothing to confirm or that the request was dropped.
bool readAllMessage(const std::vector<int>& giftIds, const ApiCallback& callback) {
    return !giftIds.empty() && sendPost("/gifts/readConfirm", {{"teamGiftIds", commaList(giftIds)}}, callback);
}

bool getDailyMission(const ApiCallback& callback) {
    return sendPost("/mission/daily/list", callback);
}

bool receiveDailyMissionReward(int group, const ApiCallback& callback) {
    return sendPost("/mission/daily/receiveReward", {{"group", group}}, callback);
}

bool receiveDailyMissionBonusReward(const ApiCallback& callback) {
    return sendPost("/mission/daily/allReceiveReward", callback);
}

bool getAchievements(const ApiCallback& callback) {
    return sendGet("/achievement", callback);
}

// A POST whose arguments all stand in the query, with an empty form: "Y", 12 and 3 give
// "/achievement/reward?listYN=Y&achvId=12&lv=3".
bool receiveAchievementReward(const std::string& listYN, int achvId, int lv, const ApiCallback& callback) {
    return sendPost(route("/achievement/reward?listYN={}&achvId={}&lv={}", listYN, achvId, lv), callback);
}

bool getFeeds(const ApiCallback& callback) {
    return sendPost("/feeds", callback);
}

// The feed comes first in the path and the answer last, so feed 7 with answer 1 posts to
// "/feeds/7/reply/1". Both are ints, so the order of the arguments matters.
bool replyFeed(int feedId, int answer, const ApiCallback& callback) {
    return sendPost(route("/feeds/{}/reply/{}", feedId, answer), callback);
}

bool getShop(const ApiCallback& callback) {
    return sendGet("/shop", callback);
}

bool buyItem(int itemId, const ApiCallback& callback) {
    return sendPost(route("/items/{}/buy", itemId), callback);
}

bool useFullCharge(const std::string& chargeType, const ApiCallback& callback) {
    return sendPost(route("/teams/full/charge?chargeType={}", chargeType), callback);
}

bool refreshFullCharge(const std::string& chargeType, const ApiCallback& callback) {
    return sendPost(route("/teams/full/charge/refresh?chargeType={}", chargeType), callback);
}

// The code stays one step of the path: "A/B" is sent as "A%2FB". "@me" belongs to the pattern
// itself.
bool useInventoryItem(const std::string& itemAttrCode, const ApiCallback& callback) {
    return sendPost(route("/teams/@me/inventory/{}", itemAttrCode), callback);
}

}  // namespace pennant::GameApi
