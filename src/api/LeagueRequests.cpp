/*
 * Turns each league, ladder and other-club call into one GET or POST and returns the sender's
 * result unchanged. Ids and codes are put into the path by route or, as with leagueGrade and
 * awayTeamId, into a form. No state is kept between calls, so preparing, playing and collecting a
 * reward in the right order is up to the caller.
 */
#include "api/GameApi.h"
#include "api/Route.h"

namespace pennant::GameApi {

namespace {

// Gives the word that a form carries for a flag. Both results are string literals, so the pointer
// stays valid after the return.
const char* boolText(bool value) {
    return value ? "true" : "false";
}

// Builds the body shared by playLeague and playLadder. With playForce true and an empty forceWin
// it holds two fields, playForce=true and itemIds; a forceWin of "W" adds a third, forceWin=W.
Form playForm(bool playForce, const std::vector<int>& itemIds, const std::string& forceWin) {
    Form form{{"playForce", boolText(playForce)}, {"itemIds", commaList(itemIds)}};
    // A missing field and an empty one are different things in a request, so an empty string
    // becomes no field at all.
    if (!forceWin.empty()) {
        form.emplace_back("forceWin", forceWin);
    }
    return form;
}

}  // namespace

// A POST despite the get in its name, as is getCurrentLadder; switching to sendGet would change
// the request the server sees.
bool getCurrentLeague(const ApiCallback& callback) {
    return sendPost("/leagues/@current", callback);
}

bool selectLeague(int leagueGrade, const ApiCallback& callback) {
    return sendPost("/leagues/@current/selectLeague", {{"leagueGrade", leagueGrade}}, callback);
}

bool getLeagueSchedule(const ApiCallback& callback) {
    return sendGet("/leagues/@current/schedule", callback);
}

bool getCurrentLeaders(const ApiCallback& callback) {
    return sendGet("/leagues/@current/leaders", callback);
}

bool playPrepare(bool playForce, const ApiCallback& callback) {
    return sendPost("/leagues/@current/play/prepare", {{"playForce", boolText(playForce)}}, callback);
}

bool playLeague(bool playForce, const std::vector<int>& itemIds, const ApiCallback& callback,
                const std::string& forceWin) {
    return sendPost("/leagues/@current/play", playForm(playForce, itemIds, forceWin), callback);
}

bool restLeague(const ApiCallback& callback) {
    return sendPost("/leagues/@current/rest", callback);
}

bool proceedLeague(const ApiCallback& callback) {
    return sendPost("/leagues/@current/proceed", callback);
}

bool receiveLeagueReward(const ApiCallback& callback) {
    return sendPost("/leagues/@current/reward", callback);
}

// With teamId 42 the path becomes /leagues/@current/team/42.
bool getOtherTeamLegueRoster(int teamId, const ApiCallback& callback) {
    return sendGet(route("/leagues/@current/team/{}", teamId), callback);
}

bool getCurrentLadder(const ApiCallback& callback) {
    return sendPost("/ladders/@current", callback);
}

bool joinLadder(const std::string& groupCode, const ApiCallback& callback) {
    return sendPost(route("/ladders/@current/{}/join", groupCode), callback);
}

bool getLadderRewardList(const std::string& groupCode, const ApiCallback& callback) {
    return sendGet(route("/ladders/@current/{}/rewardInfo", groupCode), callback);
}

// The two arguments travel apart: the id as the last path segment, the flag in the form.
bool playLadderPrepare(int teamId, bool playForce, const ApiCallback& callback) {
    return sendPost(route("/ladders/@current/play/prepare/{}", teamId), {{"playForce", boolText(playForce)}}, callback);
}

bool playLadder(bool playForce, const std::vector<int>& itemIds, const ApiCallback& callback,
                const std::string& forceWin) {
    return sendPost("/ladders/@current/play", playForm(playForce, itemIds, forceWin), callback);
}

bool playResume(const ApiCallback& callback) {
    return sendPost("/ladders/@current/play/resume", callback);
}

bool resultLadder(const ApiCallback& callback) {
    return sendPost("/ladders/@current/result", callback);
}

bool getLadderRecord(const ApiCallback& callback) {
    return sendGet("/ladders/@current/gameLogs", callback);
}

// Differs from getLadderRecord only in @prev, which takes the place of @current in the path.
bool getLadderPrevRecord(const ApiCallback& callback) {
    return sendGet("/ladders/@prev/gameLogs", callback);
}

bool getCurrentLeaderBoards(const ApiCallback& callback) {
    return sendGet("/ladders/@current/leaderboards", callback);
}

bool getOtherLeaderBoards(const std::string& gradeCode, const ApiCallback& callback) {
    return sendGet(route("/ladders/@current/leaderboards/{}", gradeCode), callback);
}

bool getPrevLeaderBoards(const ApiCallback& callback) {
    return sendGet("/ladders/@prev/leaderboards", callback);
}

bool getPrevOtherLeaderBoards(const std::string& gradeCode, const ApiCallback& callback) {
    return sendGet(route("/ladders/@prev/leaderboards/{}", gradeCode), callback);
}

bool getWinnerLeaderBoards(const std::string& groupCode, const ApiCallback& callback) {
    return sendGet(route("/ladders/winners/{}", groupCode), callback);
}

bool receiveLadderReward(const ApiCallback& callback) {
    return sendPost("/ladders/@prev/reward", callback);
}

bool getOtherTeam(int teamId, const ApiCallback& callback) {
    return sendGet(route("/teams/{}", teamId), callback);
}

bool getOtherTeamInfo(int teamId, const ApiCallback& callback) {
    return sendGet(route("/teams/{}/info", teamId), callback);
}

bool getOtherTeamTrophy(int teamId, const ApiCallback& callback) {
    return sendGet(route("/teams/{}/trophy", teamId), callback);
}

bool getOtherTeamManager(int teamId, const ApiCallback& callback) {
    return sendGet(route("/teams/{}/manager", teamId), callback);
}

// The franchise calls for the player's own club spell this path segment the same way; it is part
// of the route, so keep it as it stands.
bool getOtherTeamFranchise(int teamId, const ApiCallback& callback) {
    return sendGet(route("/teams/{}/fchise", teamId), callback);
}

// Unlike the five reads above, this one is a POST and names the club in the form, as awayTeamId,
// not in the path.
bool getOtherTeamRoster(int teamId, const ApiCallback& callback) {
    return sendPost("/roster/@away", {{"awayTeamId", teamId}}, callback);
}

}  // namespace pennant::GameApi
