/*
 * Builds the requests for start-up data, sign-in, club creation, the user's team and coupon gifts.
 * The functions put their arguments into a query or form and pass it to a send helper with the
 * callback, which gets the answer later; the bool comes straight from that helper. Sign-in and
 * club creation go through sendSignIn, which adds the same game and device fields to both. Nothing
 * is checked or stored here.
 */
#include "api/GameApi.h"
#include "api/Route.h"
#include "base/Clock.h"
#include "platform/Host.h"
#include "services/ClientVersion.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"

namespace pennant::GameApi {

namespace {

constexpr const char* kPlatformAuth = "KESH";
constexpr const char* kGuestAuth = "GUEST";

/// Sign-in and club creation also tell the server about the game and the device.
bool sendSignIn(const std::string& path, const char* authType, Form form, const ApiCallback& callback) {
    // The form is a copy, so it can grow without touching the caller's. These fields go behind the
    // caller's own and replace nothing: a form that already holds one of these names would carry
    // it twice. The country is read from GameContext now, so it has to be set before signing in.
    form.insert(form.end(), {{"authType", authType},
                             {"gameIndex", host().config().gameNumber},
                             {"marketCode", kMarketCode},
                             {"version", kClientVersion},
                             {"model", QorUtils::getModel()},
                             {"osVersion", QorUtils::getOsVersion()},
                             {"language", LanguageController::getCurrentLanguage()},
                             {"country", GameContext::getInstance()->country}});
    return sendSecurePost(path, form, callback);
}

}  // namespace

bool getStartUpInfo(const ApiCallback& callback) {
    return sendGet(route("/startup?marketCode={}&version={}", kMarketCode, kClientVersion), callback);
}

bool getResource(const std::string& language, const std::string& resVersion, const ApiCallback& callback) {
    // The placeholders are filled in order. Language and version are both strings, so swapping
    // them would still compile and only show in the query.
    return sendGet(route("/resource?marketCode={}&version={}&language={}&resVersion={}", kMarketCode, kClientVersion,
                         language, resVersion),
                   callback);
}

bool getResourceLanguage(const std::string& language, const std::string& resVersion, const std::string& maxResVersion,
                         const ApiCallback& callback) {
    // Same order as in getResource, with maxResVersion last; three strings in a row that the
    // compiler can't tell apart.
    return sendGet(route("/resource/lang?marketCode={}&version={}&language={}&resVersion={}&maxResVersion={}",
                         kMarketCode, kClientVersion, language, resVersion, maxResVersion),
                   callback);
}

bool authenticate(const std::string& keshUid, const std::string& did, const std::string& sessionKey,
                  const std::string& email, const ApiCallback& callback) {
    // The overloads differ only in the number of strings: four sign in with the platform account,
    // two as a guest.
    return sendSignIn("/auth", kPlatformAuth,
                      {{"keshUid", keshUid}, {"did", did}, {"sessionKey", sessionKey}, {"email", email}}, callback);
}

bool authenticate(const std::string& guestUid, const std::string& did, const ApiCallback& callback) {
    return sendSignIn("/auth/@guest", kGuestAuth, {{"guestUid", guestUid}, {"did", did}}, callback);
}

bool transitAuth(const std::string& guestUid, const std::string& did, const std::string& keshUid, int teamNo,
                 const ApiCallback& callback) {
    // Skips sendSignIn, so neither an authType nor the device fields go along; gameIndex is
    // therefore added by hand. Both the guest and the platform id are sent, with the team number.
    return sendSecurePost("/auth/transit",
                          {{"guestUid", guestUid},
                           {"did", did},
                           {"keshUid", keshUid},
                           {"teamNo", teamNo},
                           {"gameIndex", host().config().gameNumber}},
                          callback);
}

bool registerTeam(const std::string& guestUid, const std::string& did, const std::string& teamCode,
                  const ApiCallback& callback) {
    // Sends the same six field names as the platform overload below, so both kinds of sign-up give
    // the server one form layout; authType tells them apart.
    return sendSignIn("/teams/@new", kGuestAuth,
                      {{"guestUid", guestUid},
                       {"did", did},
                       {"teamCode", teamCode},
                       {"keshUid", ""},
                       {"sessionKey", ""},
                       {"email", ""}},
                      callback);
}

// Here teamCode stands between sessionKey and email, unlike in authenticate. All six are strings,
// so a wrong order compiles.
bool registerTeam(const std::string& keshUid, const std::string& guestUid, const std::string& did,
                  const std::string& sessionKey, const std::string& teamCode, const std::string& email,
                  const ApiCallback& callback) {
    return sendSignIn("/teams/@new", kPlatformAuth,
                      {{"keshUid", keshUid},
                       {"guestUid", guestUid},
                       {"did", did},
                       {"sessionKey", sessionKey},
                       {"teamCode", teamCode},
                       {"email", email}},
                      callback);
}

bool getTeamMe(const ApiCallback& callback) {
    return sendGet("/teams/@me", callback);
}

bool getTeamInfo(const ApiCallback& callback) {
    return sendGet("/teams/teamInfo/@me", callback);
}

bool getMainInfo(const ApiCallback& callback) {
    return sendGet("/main", callback);
}

bool getTeamNameChangeInfo(const ApiCallback& callback) {
    return sendGet("/teams/@me/teamName", callback);
}

bool changeTeamName(const std::string& teamName, const ApiCallback& callback) {
    return sendPost("/teams/teamInfo/changeTeamName", {{"teamName", teamName}}, callback);
}

bool changeTeamGreeting(const std::string& greeting, const ApiCallback& callback) {
    return sendPost("/teams/@me/greeting", {{"greeting", greeting}}, callback);
}

bool changeCountry(const std::string& country, const ApiCallback& callback) {
    // Changes the country on the server only. GameContext keeps its value, which is what the next
    // sign-in sends, until someone updates it.
    return sendPost("/teams/country/change", {{"country", country}}, callback);
}

bool levelUpGet(const ApiCallback& callback) {
    // Shares its path with levelUpPost; the HTTP method alone tells the two apart.
    return sendGet("/teams/@me/lvUp", callback);
}

bool levelUpPost(const ApiCallback& callback) {
    return sendPost("/teams/@me/lvUp", callback);
}

bool receiveAttendanceReward(const ApiCallback& callback) {
    return sendPost("/teams/@me/attendanceReward", callback);
}

bool receiveAttendanceNuReward(const ApiCallback& callback) {
    return sendPost("/teams/@me/attendanceNuReward", callback);
}

bool getReview(const ApiCallback& callback) {
    // Sent as a POST without a form, despite the name.
    return sendPost("/review", callback);
}

// Returns the request itself instead of a bool, and addresses it by a full URL from the host's
// configuration rather than by a path. The path begins with a slash, so couponUrl should end
// without one.
HttpRequestPtr requestDeepLinkGift(const std::string& coupon, const std::string& noticeUserId, const std::string& appId,
                                   const std::string& did, const ApiCallback& callback) {
    return makeRequest(HttpMethod::Post, host().config().couponUrl + "/ci/coupon_page/version2/submit",
                       {{"lang", QorUtils::getLanguage()},
                        {"coupon", coupon},
                        {"platform", "h"},
                        {"h", noticeUserId},
                        {"k", ""},
                        {"appId", appId},
                        {"did", did},
                        {"etc", ""},
                        {"dummy", Clock::nowMs()}},
                       callback);
}

}  // namespace pennant::GameApi
