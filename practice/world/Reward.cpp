/*
 * Describes, hands out and draws rewards. grant adds the parts of a Reward to the user's club and
 * answers with rewardJson, which tells what was given and not the club's new totals. drawPlayers
 * only picks ids; they reach the player box when a Reward that carries them is granted.
 */
#include "practice/world/Reward.h"

#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {

JSONNode rewardJson(const World& world, const Reward& reward) {
    const Catalogue& catalogue = world.catalogue;
    JSONNode json = object({{"content", reward.content},
                            {"ap", reward.ap},
                            {"bp", reward.bp},
                            {"cash", reward.cash},
                            {"lp", reward.lp},
                            {"exp", reward.exp},
                            {"energy", reward.energy},
                            {"ticket", reward.ticket}});
    // This bundle and the two below are left out of the JSON when their lists are empty.
    if (!reward.skills.empty()) {
        const auto skill = [&](const std::string& code) { return skillJson(catalogue.skill(code)); };
        json.set("skillBundle", object({{"skills", arrayOf(reward.skills, skill)}}));
    }
    if (!reward.players.empty()) {
        const auto player = [&](int id) { return object({{"player", playerJson(catalogue.player(id))}}); };
        // One grade stands for the whole bundle, and it is the first player's; the check above
        // makes front() valid.
        json.set("playerGetBundle", object({{"playerGets", arrayOf(reward.players, player)},
                                            {"playerType", catalogue.player(reward.players.front()).grade()},
                                            {"amount", reward.players.size()}}));
    }
    if (!reward.items.empty()) {
        const auto item = [&](const auto& entry) {
            return object({{"itemAttr", itemJson(catalogue.item(entry.first))}, {"amount", entry.second}});
        };
        json.set("rewardItemBundle", object({{"rewardItems", arrayOf(reward.items, item)}}));
    }
    return json;
}

JSONNode grant(World& world, const Reward& reward) {
    Club& club = world.club();
    club.ap += reward.ap;
    club.bp += reward.bp;
    club.cash += reward.cash;
    club.lp += reward.lp;
    club.energy.value += reward.energy;
    club.tickets.value += reward.ticket;
    club.gainExp(reward.exp);
    // A code listed twice adds two.
    for (const std::string& code : reward.skills) ++club.skills[code];
    for (const auto& [code, count] : reward.items) club.items[code] += count;
    club.box.insert(club.box.end(), reward.players.begin(), reward.players.end());
    return rewardJson(world, reward);
}

std::vector<int> drawPlayers(World& world, int count, const std::string& grade) {
    const Club& club = world.club();
    auto pool = world.catalogue.playersWhere([&](const PlayerInfo& player) {
        return (grade.empty() || player.grade() == grade) && !club.find(player.id) &&
               std::ranges::count(club.box, player.id) == 0;
    });
    // Shuffling the whole pool and taking its head draws nobody twice. A pool of 3 asked for 5
    // gives 3 ids. Nothing is reserved, so two draws without a grant between them can name the
    // same player.
    world.draw().shuffle(pool);
    std::vector<int> ids;
    for (int i = 0; i < count && i < std::ssize(pool); ++i) ids.push_back(pool[i]->id);
    return ids;
}

}  // namespace practice
