#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "api/ApiCallback.h"

/// The calls of Live mode. Each sends its request, or returns false when another is still open.
namespace pennant::LiveGameApi {

/// Card id by slot: 0-8 the fielders from catcher to designated hitter, 9-10 starters, 11-13 relievers.
using RosterSlots = std::map<int, std::int64_t>;

bool getSelectMode(const ApiCallback& callback);
bool getMain(const ApiCallback& callback);
bool earnLp(int dateId, const ApiCallback& callback);
bool getMyRoster(const ApiCallback& callback);
/// A slot that the map lacks is added to it with card id 0.
bool saveMyRoster(RosterSlots& slots, const ApiCallback& callback);
bool getMySubstitutionPlayers(const ApiCallback& callback);
bool getStarterPack(const ApiCallback& callback);
bool saveStarterPack(RosterSlots& slots, const ApiCallback& callback);
bool getStanding(const ApiCallback& callback);
bool getCurrentSchedule(const ApiCallback& callback);
bool getSchedule(int dateId, const ApiCallback& callback);
bool getLeaderBoard(const ApiCallback& callback);
bool getShop(const ApiCallback& callback);
bool exchange(const ApiCallback& callback);
/// `paymentType` is empty for a free item.
bool buyItem(int itemId, const std::string& paymentType, const ApiCallback& callback);
bool getRankInfo(std::int64_t kdxPlayerId, const ApiCallback& callback);
bool getPlayerSpec(std::int64_t kdxPlayerId, const ApiCallback& callback);
bool getPlayerCardBackInfo(std::int64_t kdxPlayerId, const ApiCallback& callback);
bool getPlayerCardInfo(std::int64_t kdxPlayerId, const std::string& grade, const ApiCallback& callback);
bool upgradePlayer(std::int64_t cardId, const ApiCallback& callback);
bool getBinderTeamList(int year, const ApiCallback& callback);
bool getBinderTeam(int year, const std::string& teamCode, const ApiCallback& callback);
bool getBinderSpecial(int year, const std::string& category, const ApiCallback& callback);

}  // namespace pennant::LiveGameApi
