#pragma once

#include "practice/world/World.h"

namespace practice {

/// Something the server gives: `Reward{.ap = 500, .skills = {"SLUGGER_1"}}`.
struct Reward {
    std::string content;
    int ap = 0;
    int bp = 0;
    int cash = 0;
    int lp = 0;
    int exp = 0;
    int energy = 0;
    int ticket = 0;
    std::vector<std::string> skills;
    /// Catalogue ids; they go into the player box.
    std::vector<int> players;
    std::map<std::string, int> items;
    PRACTICE_SAVED(content, ap, bp, cash, lp, exp, energy, ticket, skills, players, items)
};

JSONNode rewardJson(const World& world, const Reward& reward);

/// Adds the reward to the user's club and gives its JSON.
JSONNode grant(World& world, const Reward& reward);

/// Ids of so many different players of a grade (any, if empty) whom the user has neither signed nor in the box.
std::vector<int> drawPlayers(World& world, int count, const std::string& grade = {});

}  // namespace practice
