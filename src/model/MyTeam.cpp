/*
 * Reads the user's club from an answer, with its level bonuses and its two gauges, energy and
 * tickets. Each gauge is held twice: as plain fields that may change later, and as a Refillable
 * that keeps the values as read. The limits are also copied to base fields, so a raised limit can
 * be set back.
 */
#include "model/MyTeam.h"

#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {

RealTeam::RealTeam(const JSONNode& json)
    : leagueCode(json["leagueCode"].asText()), divisionCode(json["divisionCode"].asText()) {}

// Serves both the current and the next level, so the two bonuses() arrays can be compared index by
// index.
LevelInfo::LevelInfo(const JSONNode& json)
    : lv(json["lv"].asInt()),
      bonusTeamSpirit(json["bonusTeamSpirit"].asInt()),
      bonusDraftPeriod(json["bonusDraftPeriod"].asInt()),
      bonusTicketPercent(json["bonusTicketPercent"].asInt()),
      bonusBroadcastPercent(json["bonusBroadcastPercent"].asInt()) {}

// Members are initialised in the order of the struct, not of this list. baseMaxEnergy,
// baseMaxTicketCnt and both Refillables read members set before them and must stay declared below
// those. The Refillable braces go by position: value, max, period, refill time, extend time. The
// last three share a type, so a swap would compile and mix seconds with milliseconds.
MyTeam::MyTeam(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      teamName(json["teamName"].asText()),
      teamCode(json["teamCode"].asText()),
      country(json["country"].asText()),
      ap(json["ap"].asInt()),
      bp(json["bp"].asInt()),
      cash(json["cash"].asInt()),
      overall(json["overall"].asInt()),
      highOverall(json["highOverall"].asInt()),
      leagueGrade(json["leagueGrade"].asInt()),
      lastDraftRefreshTime(json["lastDraftRefreshTime"].asInt64()),
      tutorialState(json["tutorialState"].asText()),
      tutorialCompleted(json["tutorialCompleted"].asBool()),
      realTeam(optionalIfFilled<RealTeam>(json["realTeam"])),
      energy(json["energy"].asInt()),
      maxEnergy(json["maxEnergy"].asInt()),
      baseMaxEnergy(maxEnergy),
      energyExtendTime(json["energyExtendTime"].asInt64()),
      energyRefillTime(json["energyRefillTime"].asInt64()),
      energyRefillPeriod(json["energyRefillPeriod"].asInt64()),
      ticket(json["ticket"].asInt()),
      maxTicketCnt(json["maxTicketCnt"].asInt()),
      baseMaxTicketCnt(maxTicketCnt),
      ticketExtendTime(json["ticketExtendTime"].asInt64()),
      ticketRefillTime(json["ticketRefillTime"].asInt64()),
      ticketRefillPeriod(json["ticketRefillPeriod"].asInt64()),
      energyRefillable({energy, maxEnergy, energyRefillPeriod, energyRefillTime, energyExtendTime}),
      ticketRefillable({ticket, maxTicketCnt, ticketRefillPeriod, ticketRefillTime, ticketExtendTime}),
      lv(json["lv"].asInt()),
      exp(json["exp"].asInt()),
      maxExp(json["maxExp"].asInt()),
      maxLv(json["maxLv"].asBool()),
      lvUp(json["lvUp"].asBool()),
      lvInfo(optionalIfFilled<LevelInfo>(json["lvInfo"])),
      nextLvInfo(optionalIfFilled<LevelInfo>(json["nextLvInfo"])) {}

}  // namespace pennant
