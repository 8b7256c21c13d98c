/*
 * Shows and pays the reward for a level the club has already reached. The club's levelledUp flag
 * links the two calls: the preview only reads it, while the claim clears it, so each level-up pays
 * once. Both take the amounts from levelReward, which keeps what is shown in step with what is
 * paid.
 */
#include "practice/world/Answers.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

constexpr const char* kItemCode = "ENERGY_5";

// Milestones win over the even-level rule below: level 10 is a milestone and does not raise
// energy, while level 8 does.
bool isMilestone(int level) {
    return level % 5 == 0;
}

bool raisesEnergy(int level) {
    return !isMilestone(level) && level % 2 == 0;
}

// Level 4 gives 800 ap, 10 energy and one item; level 5 gives 1000 ap and a skill on top.
Reward levelReward(const World& world, int level) {
    Reward reward{.ap = 200 * level, .energy = 10, .items = {{kItemCode, 1}}};
    if (isMilestone(level)) reward.skills = {world.randomFor("levelUp", level).pick(world.catalogue.skills).code};
    return reward;
}

JSONNode bonusJson(const char* code, const JSONNode& before, const JSONNode& after) {
    return object({{"bonusCode", code}, {"currBonusValue", before}, {"nextBonusValue", after}});
}

// Level 4 shows maximum energy, level 5 team spirit, level 7 the league bonus. The energy case
// adds one itself because the maximum is raised only by the claim.
JSONNode bonusOf(const Club& club) {
    if (raisesEnergy(club.level)) return bonusJson("MAX_ENERGY", club.energy.maximum, club.energy.maximum + 1);
    const char* key = isMilestone(club.level) ? "bonusTeamSpirit" : "bonusBroadcastPercent";
    return bonusJson(isMilestone(club.level) ? "TEAM_SPIRIT" : "LEAGUE_AP", levelJson(club.level - 1)[key],
                     levelJson(club.level)[key]);
}

JSONNode preview(World& world, const Request&) {
    const Club& club = world.club();
    if (!club.levelledUp) return object({{"lvUpReward", object()}});
    const Reward reward = levelReward(world, club.level);
    const JSONNode gains = object({{"nextLv", club.level},
                                   {"ap", reward.ap},
                                   {"energy", reward.energy},
                                   {"itemAttr", itemJson(world.catalogue.item(kItemCode))}});
    return object({{"lvUpReward", bonusOf(club).merge(gains)}});
}

JSONNode claim(World& world, const Request&) {
    Club& club = world.club();
    // Tests and clears the flag in one step, so a second claim is refused before anything is
    // granted.
    if (!std::exchange(club.levelledUp, false)) throw Refusal{"CANNOT_LV_UP"};
    if (raisesEnergy(club.level)) ++club.energy.maximum;
    return withTeam(world, object({{"reward", grant(world, levelReward(world, club.level))}}));
}

}  // namespace

void addLevelUpRoutes(Routes& routes) {
    routes.get("/teams/@me/lvUp", preview);
    routes.post("/teams/@me/lvUp", claim);
}

}  // namespace practice
