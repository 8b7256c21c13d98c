/*
 * Turns draft, player market and trade actions into requests to the game server, one for each
 * call. An argument either fills a place in the path or query through route, which escapes it, or
 * travels as a form field. Every function passes its callback on and returns the send function's
 * answer, where false means that the request was dropped.
 */
#include "api/GameApi.h"
#include "api/Route.h"

namespace pennant::GameApi {

bool getScoutLobby(const ApiCallback& callback) {
    return sendGet("/scout", callback);
}

bool getDraft(const ApiCallback& callback) {
    return sendPost("/draft", callback);
}

bool draftApRefresh(const ApiCallback& callback) {
    return sendPost("/draft/refresh/ap", callback);
}

bool draftTicketRefresh(const ApiCallback& callback) {
    return sendPost("/draft/refresh/ticket", callback);
}

// The ints pick FormField's integer constructor and travel as decimal text, so a cost of 50 is
// sent as "50". All five have the same type, so the compiler does not notice two swapped
// arguments.
bool draftCashRefresh(int alTeam, int nlTeam, int fielder, int pitcher, int cost, const ApiCallback& callback) {
    return sendPost(
        "/draft/refresh/cash",
        {{"alTeam", alTeam}, {"nlTeam", nlTeam}, {"fielder", fielder}, {"pitcher", pitcher}, {"cost", cost}}, callback);
}

bool draftExtendSlot(const ApiCallback& callback) {
    return sendPost("/draft/extend", callback);
}

// The id is part of the path and the form stays empty: slot 3 posts to "/draft/3/contract".
bool draftSlotPlayer(int slotId, const ApiCallback& callback) {
    return sendPost(route("/draft/{}/contract", slotId), callback);
}

// The form is fixed, so callers cannot ask for the list without this field.
bool faBidAndSellerList(const ApiCallback& callback) {
    return sendPost("/famarket/list", {{"teamRosterYN", "Y"}}, callback);
}

bool faRegisterPlayer(int playerId, const ApiCallback& callback) {
    return sendPost("/famarket/registerAuctionPlayer", {{"playerId", playerId}}, callback);
}

bool faBidPlayer(int faMarketId, int bidAp, const ApiCallback& callback) {
    return sendPost("/famarket/auctionBid", {{"faMarketId", faMarketId}, {"bidAp", bidAp}}, callback);
}

bool faScoutPlayer(int faMarketId, const ApiCallback& callback) {
    return sendPost("/famarket/auctionMaxBidPlayerGet", {{"faMarketId", faMarketId}}, callback);
}

bool faReturnPlayer(int faMarketId, const ApiCallback& callback) {
    return sendPost("/famarket/bidFailChargeApGet", {{"faMarketId", faMarketId}}, callback);
}

bool faCompletedGetAp(int faMarketId, const ApiCallback& callback) {
    return sendPost("/famarket/sellerCompleteApGet", {{"faMarketId", faMarketId}}, callback);
}

bool faSellerCompleteChecked(int faMarketId, const ApiCallback& callback) {
    return sendPost("/famarket/sellerCompleteChecked", {{"faMarketId", faMarketId}}, callback);
}

bool prcessTrade(const ApiCallback& callback) {
    return sendGet("/trade/process", callback);
}

// The texts are escaped on their way into the query, so an "&" inside one becomes "%26" and cannot
// start another parameter. An empty text leaves its parameter in place with no value.
bool searchTradePlayer(const std::string& teamCode, const std::string& playerType, const std::string& playerPos,
                       const ApiCallback& callback) {
    return sendGet(route("/trade/search?teamCode={}&playerType={}&playerPos={}", teamCode, playerType, playerPos),
                   callback);
}

// The ids share one field: 4 and 9 are sent as "4,9". An empty list still sends the request, with
// an empty field.
bool tradeRegister(const std::vector<int>& playerIds, const ApiCallback& callback) {
    return sendPost("/trade/register", {{"playerIds", commaList(playerIds)}}, callback);
}

bool negotiatePlayer(int playerId, const ApiCallback& callback) {
    return sendPost("/trade/negotiation/start", {{"playerId", playerId}}, callback);
}

bool quickCompleteNegotiationInfo(const ApiCallback& callback) {
    return sendGet("/trade/now/complete/cash", callback);
}

bool quickCompleteNegotiation(const ApiCallback& callback) {
    return sendPost("/trade/now/complete", callback);
}

bool tradeSuccessScout(const ApiCallback& callback) {
    return sendPost("/trade/scout", callback);
}

bool tradeCancelScout(const ApiCallback& callback) {
    return sendPost("/trade/scout/cancle", callback);
}

bool tradeForceCancelScout(const ApiCallback& callback) {
    return sendPost("/trade/scout/forceCancle", callback);
}

bool invalidTrade(const ApiCallback& callback) {
    return sendPost("/trade/invalid", callback);
}

}  // namespace pennant::GameApi
