/*
 * Reads the lobby summary from one JSON answer. Main builds the league, ladder and scout parts
 * through optionalIfFilled, and each may be empty, so callers test them before use. The badge
 * counts and the notice are stored directly in Main. Only needsAttention computes something later,
 * from the scout state and a time that the caller passes.
 */
#include "model/Main.h"

#include "model/Reading.h"

namespace pennant {

PenantRaceInfo::PenantRaceInfo(const JSONNode& json)
    : roundNo(json["roundNo"].asInt()),
      maxRoundNo(json["maxRoundNo"].asInt()),
      leagueCode(json["leagueCode"].asText()),
      divisionCode(json["divisionCode"].asText()),
      divisionRank(json["divisionRank"].asInt()) {}

PostSeasonInfo::PostSeasonInfo(const JSONNode& json)
    : psMode(json["psMode"].asText()), psWinCnt(json["psWinCnt"].asInt()), psLoseCnt(json["psLoseCnt"].asInt()) {}

// At most one of prInfo and psInfo is filled. A mode other than "PR" or "PS" leaves both empty.
LeagueSummary::LeagueSummary(const JSONNode& json)
    : leagueGrade(json["leagueGrade"].asInt()), offSeason(json["offSeason"].asBool()) {
    // Off season, leagueMode stays empty and neither detail is read, even if the answer holds
    // them.
    if (offSeason) return;
    leagueMode = json["leagueMode"].asText();
    if (leagueMode == "PR") prInfo = optionalOf<PenantRaceInfo>(json["prInfo"]);
    if (leagueMode == "PS") psInfo = optionalOf<PostSeasonInfo>(json["psInfo"]);
}

LadderSeasonInfo::LadderSeasonInfo(const JSONNode& json)
    : no(json["no"].asInt()),
      year(json["year"].asInt()),
      endDate(json["endDate"].asInt64()),
      endDateStr(json["endDateStr"].asText()),
      startDateStr(json["startDateStr"].asText()) {}

LadderSummary::LadderSummary(const JSONNode& json)
    : ladderGradeCode(json["ladderGradeCode"].asText()),
      subGrade(json["subGrade"].asInt()),
      existNoti(json["existNoti"].asBool()),
      seasonInfo(optionalIfFilled<LadderSeasonInfo>(json["seasonInfo"])) {}

ScoutLobby::ScoutLobby(const JSONNode& json)
    : tradeRegCnt(json["tradeRegCnt"].asInt()),
      tradeStatus(json["tradeStatus"].asText()),
      faMarketSellerStatus(json["faMarketSellerStatus"].asText()),
      faMarketBidStatus(json["faMarketBidStatus"].asText()),
      draftNextRefreshTime(json["draftNextRefreshTime"].asInt64()),
      tradeEndTime(json["tradeEndTime"].asInt64()),
      tradeNowEndTime(json["tradeNowEndTime"].asInt64()),
      faMarketBidNextTime(json["faMarketBidNextTime"].asInt64()),
      faMarketAuctionNextTime(json["faMarketAuctionNextTime"].asInt64()) {}

// now must be in server milliseconds like the stored times. The draft counts from the very moment
// it is due: with a refresh time of 5000, 4999 gives false and 5000 gives true. A default
// ScoutLobby has time 0 and so counts as due. The statuses must match exactly, and the trade and
// market times play no part.
bool ScoutLobby::needsAttention(std::int64_t now) const {
    return draftNextRefreshTime <= now || tradeStatus == "PAYMENT" || tradeStatus == "SUCCESS" ||
           faMarketBidStatus == "BID_FAIL" || faMarketBidStatus == "BID_SUCCESS" ||
           faMarketSellerStatus == "SELLER_SUCCESS";
}

// The notice text and its type sit one level down, in a "notice" object that has a "notice" key of
// its own. The three shop flags are told apart only by their place in the array, so their order
// here must match what readers of shopBadges expect.
Main::Main(const JSONNode& json)
    : leagueSummary(optionalIfFilled<LeagueSummary>(json["leagueSummary"])),
      ladderSummary(optionalIfFilled<LadderSummary>(json["ladderSummary"])),
      scoutInfo(optionalIfFilled<ScoutLobby>(json["scoutInfo"])),
      missionBadgeNum(json["missionBadgeNum"].asInt()),
      achvBadgeNum(json["achvBadgeNum"].asInt()),
      eventBadgeNum(json["eventBadgeNum"].asInt()),
      friendBadgeNum(json["friendBadgeNum"].asInt()),
      friendNum(json["friendNum"].asInt()),
      attendanceAvailable(json["attendanceAvailable"].asBool()),
      attendanceNuAvailable(json["attendanceNuAvailable"].asBool()),
      shopBadges{json["shopNewBadge"].asBool(), json["shopSaleBadge"].asBool(), json["shopEventBadge"].asBool()},
      notice(nullableText(json["notice"]["notice"])),
      noticeType(nullableText(json["notice"]["noticeType"])) {}

}  // namespace pennant
