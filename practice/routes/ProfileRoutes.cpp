/*
 * Serves the actions on a single player of the user's club: mounting a skill, recovery, renewal,
 * release and registration as a franchise player. The handlers find the player by the request's
 * playerId, check the conditions, pay or change the club, and then build the answer from the
 * changed state. The two ways of leaving the club share leavingPlayerId.
 */
#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Contracts.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

constexpr int kMountPrice = 1000;

OwnedPlayer& playerOf(World& world, const Request& request) {
    return world.club().player(request.number("playerId"));
}

JSONNode playerAnswer(World& world, const OwnedPlayer& owned) {
    const Club& club = world.club();
    return withTeam(world, object({{"player", teamPlayerJson(world, club, owned)}, {"overall", club.overall()}}));
}

JSONNode mountSkill(World& world, const Request& request) {
    Club& club = world.club();
    OwnedPlayer& owned = playerOf(world, request);
    const PlayerInfo& player = world.catalogue.player(owned.id);
    const SkillInfo& skill = world.catalogue.skill(request.text("skillCode"));
    const int slot = request.number("slot");
    // Slot 1 is open to every player and slot 2 to grade "P" alone; other numbers are refused. The
    // check also guards the index slot - 1 below.
    if (slot != 1 && (slot != 2 || player.grade() != "P")) throw Refusal{"INVALID_PARAMS"};
    // Compares two truths: a skill of category "P" needs a pitcher, and a skill of another
    // category needs a player who is not one.
    if ((skill.category == "P") != player.isPitcher()) throw Refusal{"INVALID_SKILL_CONDITION"};
    if (std::ranges::count(owned.skills, skill.code) > 0) throw Refusal{"DUPLICATE_SKILL"};
    if (club.skills[skill.code] < 1) throw Refusal{"NOT_EXIST_TEAM_SKILL"};

    club.pay("AP", kMountPrice);
    --club.skills[skill.code];
    // A skill already in the slot is overwritten and does not go back into club.skills.
    owned.skills[slot - 1] = skill.code;
    club.reachTutorialState("SKILL_MOUNTED");
    world.tally("skill.mounted");
    return withTeam(world, object({{"teamSkills", teamSkillsJson(world, club)},
                                   {"teamPlayer", teamPlayerJson(world, club, owned)}}));
}

// Adds the injury's fixed part to 10 AP per point of tiredness: a tiredness of 30 with a "LIGHT"
// injury costs 300 + 800 = 1100. A rested, healthy player costs 0.
int recoveryPrice(const OwnedPlayer& owned) {
    return 10 * owned.tiredness + (owned.injury == "HEAVY" ? 2000 : owned.injury == "LIGHT" ? 800 : 0);
}

JSONNode recoveryInfo(World& world, const Request& request) {
    const int price = recoveryPrice(playerOf(world, request));
    return object({{"price", object({{"apUse", true}, {"ap", price}, {"cashUse", false}, {"cash", 0}})}});
}

JSONNode recover(World& world, const Request& request) {
    OwnedPlayer& owned = playerOf(world, request);
    // The price depends on tiredness and injury, so it must be taken before both are reset.
    world.club().pay("AP", recoveryPrice(owned));
    owned.tiredness = 0;
    owned.injury = "NONE";
    world.tally("player.recovered");
    return playerAnswer(world, owned);
}

JSONNode renewalInfo(World& world, const Request& request) {
    const OwnedPlayer& owned = playerOf(world, request);
    const JSONNode player =
        object({{"playerId", owned.id}, {"teamPlayer", teamPlayerJson(world, world.club(), owned)}});
    return object({{"player", player}, {"renewalPrices", renewalPricesJson(world.catalogue.player(owned.id), owned)}});
}

JSONNode renew(World& world, const Request& request) {
    renewContract(world, request.number("playerId"), request.number("seasons"));
    // Looks the player up afresh after the renewal, so the answer shows the new contract.
    return playerAnswer(world, playerOf(world, request));
}

/// Only a player on the bench may leave.
int leavingPlayerId(World& world, const Request& request) {
    // Keeps the id and not the reference, because the callers go on using it after the player has
    // been released.
    const int playerId = playerOf(world, request).id;
    if (world.club().isInLineUp(playerId)) throw Refusal{"UN_BACKUP_PLAYER_RELEASE"};
    return playerId;
}

JSONNode release(World& world, const Request& request) {
    const int playerId = leavingPlayerId(world, request);
    world.club().release(playerId, world.catalogue);
    world.tally("player.released");
    return withTeam(world, object({{"playerId", playerId}}));
}

JSONNode registerFranchisePlayer(World& world, const Request& request) {
    Club& club = world.club();
    const int playerId = leavingPlayerId(world, request);
    if (world.catalogue.player(playerId).grade() != "P") throw Refusal{"UN_SUPPORT_GRADE"};
    if (club.starsOf(playerId) >= Club::kMostStars) throw Refusal{"FCHISE_PLAYER_MAX"};

    // The grade and the limit of stars are checked first, since the player is gone after this
    // line. The stars are kept by player id apart from the roster, so they outlast his release.
    club.release(playerId, world.catalogue);
    const int stars = ++club.franchiseStars[playerId];
    world.tally("franchise.registered");
    // The AP grow with the star just gained: the first brings 3000, the second 6000. One skill
    // drawn from the catalogue comes on top.
    const Reward reward{.ap = 3000 * stars, .skills = {world.draw().pick(world.catalogue.skills).code}};
    return withTeam(world, object({{"playerId", playerId},
                                   {"fchisePlayers", franchiseStarsJson(club)},
                                   {"reward", grant(world, reward)}}));
}

}  // namespace

void addProfileRoutes(Routes& routes) {
    routes.post("/roster/{playerId}/skills/{slot}/{skillCode}", mountSkill);
    routes.get("/roster/{playerId}/recover", recoveryInfo);
    routes.post("/roster/{playerId}/recover", recover);
    routes.get("/roster/{playerId}/renewal", renewalInfo);
    routes.post("/roster/{playerId}/renewal/{seasons}", renew);
    routes.post("/roster/{playerId}/release", release);
    routes.post("/teams/fchise/registered", registerFranchisePlayer);
    routes.variant("veterans");
}

}  // namespace practice
