#pragma once

#include "practice/world/World.h"

namespace practice {

/// In AP. Refuses a length other than 1, 3 or 5 seasons.
int renewalPrice(const PlayerInfo& player, int seasons);
/// "renewalPrices": one for each length on offer.
JSONNode renewalPricesJson(const PlayerInfo& player, const OwnedPlayer& owned);
/// Has the user's club pay for a new contract, which starts with its first season.
void renewContract(World& world, int playerId, int seasons);

}  // namespace practice
