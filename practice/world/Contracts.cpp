/*
 * Prices new contracts and signs them for the user's club. The offer list and the renewal share
 * one price function, so the price shown is the price paid.
 */
#include "practice/world/Contracts.h"

#include <algorithm>

namespace practice {
namespace {

constexpr std::array kTerms{1, 3, 5};

}  // namespace

int renewalPrice(const PlayerInfo& player, int seasons) {
    if (std::ranges::count(kTerms, seasons) == 0) throw Refusal{"SEASON_VALUE"};
    // Each season after the first comes cheaper.
    return player.cost() * (100 + 80 * (seasons - 1));
}

JSONNode renewalPricesJson(const PlayerInfo& player, const OwnedPlayer& owned) {
    return arrayOf(kTerms, [&](int seasons) {
        return object({{"playerType", player.grade()},
                       {"cost", player.cost()},
                       {"season", seasons},
                       {"contractDcAp", renewalPrice(player, seasons)},
                       {"contractCnt", owned.contracts}});
    });
}

void renewContract(World& world, int playerId, int seasons) {
    Club& club = world.club();
    OwnedPlayer& owned = club.player(playerId);
    // An unknown player, a wrong length or too little AP throws by this point, before the contract
    // is touched.
    club.pay("AP", renewalPrice(world.catalogue.player(playerId), seasons));
    ++owned.contracts;
    owned.contractSeasons = seasons;
    owned.season = 1;
    world.tally("player.renewed");
}

}  // namespace practice
