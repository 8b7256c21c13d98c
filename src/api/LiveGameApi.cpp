/*
 * Turns each Live mode call into one GET or POST under /live, apart from getSelectMode, which
 * reads /modeSelect. Reads that need an id, year or code have it put into the path by route. Both
 * roster saves send the form that slotForm builds from the caller's map. Nothing is kept here
 * between calls, and the return value comes straight from the sender.
 */
#include "api/LiveGameApi.h"
#include "api/Route.h"
#include "model/LiveSlots.h"

namespace pennant::LiveGameApi {

namespace {

// Takes the map by non-const reference because operator[] inserts what it does not find. With only
// {0: 501} in the map, slot 0 sends 501, and the other slots send 0 and stay in the caller's map.
Form slotForm(RosterSlots& slots) {
    Form form;
    // The table, not the map, decides which fields go out and in what order; a key that the table
    // lacks is ignored.
    for (const LiveSlot& slot : kLiveSlots) form.emplace_back(slot.key, slots[slot.tag]);
    return form;
}

}  // namespace

bool getSelectMode(const ApiCallback& callback) {
    return sendGet("/modeSelect", callback);
}

bool getMain(const ApiCallback& callback) {
    return sendGet("/live/main", callback);
}

bool earnLp(int dateId, const ApiCallback& callback) {
    return sendPost("/live/main/receiveDailyPoint", {{"dateId", dateId}}, callback);
}

bool getMyRoster(const ApiCallback& callback) {
    return sendGet("/live/roster", callback);
}

// The form is built before the send is tried, so missing slots are filled in even when this
// returns false.
bool saveMyRoster(RosterSlots& slots, const ApiCallback& callback) {
    return sendPost("/live/roster", slotForm(slots), callback);
}

bool getMySubstitutionPlayers(const ApiCallback& callback) {
    return sendGet("/live/roster/substitutes", callback);
}

bool getStarterPack(const ApiCallback& callback) {
    return sendGet("/live/roster/starterPack", callback);
}

bool saveStarterPack(RosterSlots& slots, const ApiCallback& callback) {
    return sendPost("/live/roster/starterPack", slotForm(slots), callback);
}

bool getStanding(const ApiCallback& callback) {
    return sendGet("/live/standing", callback);
}

bool getCurrentSchedule(const ApiCallback& callback) {
    return sendGet("/live/schedule", callback);
}

bool getSchedule(int dateId, const ApiCallback& callback) {
    return sendGet(route("/live/schedule/{}", dateId), callback);
}

bool getLeaderBoard(const ApiCallback& callback) {
    return sendGet("/live/leaderboard", callback);
}

bool getShop(const ApiCallback& callback) {
    return sendGet("/live/shop", callback);
}

bool exchange(const ApiCallback& callback) {
    return sendPost("/live/shop/exchange", callback);
}

// Item 7 is posted to /live/items/7/buy with itemId=7 in the form as well; an empty paymentType is
// still sent as a field.
bool buyItem(int itemId, const std::string& paymentType, const ApiCallback& callback) {
    return sendPost(route("/live/items/{}/buy", itemId), {{"itemId", itemId}, {"paymentType", paymentType}}, callback);
}

bool getRankInfo(std::int64_t kdxPlayerId, const ApiCallback& callback) {
    return sendGet(route("/live/stats/{}", kdxPlayerId), callback);
}

bool getPlayerSpec(std::int64_t kdxPlayerId, const ApiCallback& callback) {
    return sendGet(route("/live/stats/{}/report", kdxPlayerId), callback);
}

bool getPlayerCardBackInfo(std::int64_t kdxPlayerId, const ApiCallback& callback) {
    return sendGet(route("/live/stats/{}/B", kdxPlayerId), callback);
}

bool getPlayerCardInfo(std::int64_t kdxPlayerId, const std::string& grade, const ApiCallback& callback) {
    return sendGet(route("/live/players/{}/{}", kdxPlayerId, grade), callback);
}

// One card id fills both the path and the field named playerId; it is not the kdxPlayerId that the
// stats calls take.
bool upgradePlayer(std::int64_t cardId, const ApiCallback& callback) {
    return sendPost(route("/live/binder/teamPlayers/{}/upgrade", cardId), {{"playerId", cardId}}, callback);
}

bool getBinderTeamList(int year, const ApiCallback& callback) {
    return sendGet(route("/live/binder/{}", year), callback);
}

bool getBinderTeam(int year, const std::string& teamCode, const ApiCallback& callback) {
    return sendGet(route("/live/binder/{}/teams/{}", year, teamCode), callback);
}

// With year 2020 and category "A" the path is /live/binder/2020/specials/A.
bool getBinderSpecial(int year, const std::string& category, const ApiCallback& callback) {
    return sendGet(route("/live/binder/{}/specials/{}", year, category), callback);
}

}  // namespace pennant::LiveGameApi
