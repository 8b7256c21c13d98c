/*
 * Turns the roster, skill, player box, franchise, manager and off-season calls into single GETs or
 * POSTs. The /roster calls for one player name that player in the path, while the off-season calls
 * send their values as form fields. Ids, slots and season counts pass through unchecked, and no
 * state is held here, so the outcome of a change is known only through the callback.
 */
#include "api/GameApi.h"
#include "api/Route.h"

namespace pennant::GameApi {

bool getRoster(const ApiCallback& callback) {
    return sendGet("/roster", callback);
}

bool modifyRoster(const std::string& roster, const std::string& dhOrder, const std::string& noDhOrder,
                  const ApiCallback& callback) {
    return sendPost("/roster/@all", {{"roster", roster}, {"dhOrder", dhOrder}, {"noDhOrder", noDhOrder}}, callback);
}

bool modifyRosterAuto(const ApiCallback& callback) {
    return sendPost("/roster/@auto", callback);
}

bool getRecoverInfo(int playerId, const ApiCallback& callback) {
    return sendGet(route("/roster/{}/recover", playerId), callback);
}

bool recoverPlayer(int playerId, const ApiCallback& callback) {
    return sendPost(route("/roster/{}/recover", playerId), callback);
}

bool releasePlayer(int playerId, const ApiCallback& callback) {
    return sendPost(route("/roster/{}/release", playerId), callback);
}

bool getRosterPlayerRenewalInfo(int playerId, const ApiCallback& callback) {
    return sendGet(route("/roster/{}/renewal", playerId), callback);
}

// For player 42 and 2 seasons the path is /roster/42/renewal/2, one segment longer than the one
// getRosterPlayerRenewalInfo reads.
bool renewalRosterPlayer(int playerId, int seasons, const ApiCallback& callback) {
    return sendPost(route("/roster/{}/renewal/{}", playerId, seasons), callback);
}

// The arguments fill the segments in order: player 42, slot 1 and code "A" give
// /roster/42/skills/1/A. Swapping the two ints would still compile but address another player.
bool mountSkill(int playerId, int slot, const std::string& skillCode, const ApiCallback& callback) {
    return sendPost(route("/roster/{}/skills/{}/{}", playerId, slot, skillCode), callback);
}

bool getSkillInfo(const ApiCallback& callback) {
    return sendGet("/skill", callback);
}

bool combineSkill(const std::string& skillCode1, const std::string& skillCode2, const ApiCallback& callback) {
    return sendPost("/skill/combine", {{"skillCode1", skillCode1}, {"skillCode2", skillCode2}}, callback);
}

// A POST with no form, although the reads getRoster and getSkillInfo are GETs.
bool getPlayerRegister(const ApiCallback& callback) {
    return sendPost("/playerbox/teamPlayerBoxs", callback);
}

// The ids go into the query string of the POST, not into a form, so the path handed to sendPost
// already holds the playerIds part.
bool registPlayerRegister(const std::vector<int>& playerIds, const ApiCallback& callback) {
    return sendPost(route("/playerbox/move/teamPlayerBox/roster?playerIds={}", commaList(playerIds)), callback);
}

bool dismissPlayerRegister(const std::vector<int>& playerIds, const ApiCallback& callback) {
    return sendPost(route("/playerbox/release/teamPlayerBoxs?playerIds={}", commaList(playerIds)), callback);
}

bool getFranchise(const ApiCallback& callback) {
    return sendGet("/teams/fchise/list", callback);
}

bool registerFranchisePlayer(int playerId, const ApiCallback& callback) {
    return sendPost("/teams/fchise/registered", {{"playerId", playerId}}, callback);
}

bool getCurrentManager(const ApiCallback& callback) {
    return sendGet("/teams/@me/teamManager", callback);
}

bool releaseManager(const ApiCallback& callback) {
    return sendGet("/teams/manager/dismiss", callback);
}

bool selectedSupport(int choiceNum, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/ownerVisit", {{"choiceNum", choiceNum}}, callback);
}

bool refreshManagerCandidate(const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/managers/refresh", callback);
}

bool changeManager(int managerId, int plusSeason, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/managers/change",
                    {{"managerId", managerId}, {"plusSeason", plusSeason}}, callback);
}

bool extendManager(int plusSeason, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/managers/extend", {{"plusSeason", plusSeason}}, callback);
}

// Player and season are form fields, so the path is the same for every player, unlike that of
// renewalRosterPlayer.
bool playerRenewal(int playerId, int season, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/players/renewal", {{"playerId", playerId}, {"season", season}},
                    callback);
}

bool playerRelease(int playerId, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/players/release", {{"playerId", playerId}}, callback);
}

// Posts the same two fields as playerRenewal, to a route of its own and with season fixed at 3; a
// length chosen by the caller would need a new parameter.
bool nonTenderFARenewal(int playerId, const ApiCallback& callback) {
    return sendPost("/leagues/@current/offseason/nontenderfa/contract", {{"playerId", playerId}, {"season", 3}},
                    callback);
}

}  // namespace pennant::GameApi
