/*
 * Shows and changes the user's roster, shows other clubs' rosters, and moves players from the
 * player box into the club or dismisses them. Changes are checked first and then written to the
 * club, and the answer is built from the result. saveRoster and registerPlayer also move the
 * tutorial forward when they meet the state it waits for.
 */
#include <algorithm>
#include <set>

#include "practice/world/Answers.h"

namespace practice {
namespace {

/// With "+crowded", the club has signed far more players than it may.
struct Crowd {
    static constexpr auto kName = "crowd";
    int size = 300;
    PRACTICE_SAVED(size)

    void start(World& world) {
        Club& club = world.club();
        const auto isFree = [&](const PlayerInfo& player) { return !player.isPitcher() && !club.find(player.id); };
        // Signs free fielders in the catalogue's order until the club has 300 players or no more
        // are found. Club::kRosterLimit is deliberately not consulted here.
        for (const PlayerInfo* player : world.catalogue.playersWhere(isFree)) {
            if (std::ssize(club.players) < size) club.sign(*player);
        }
    }
};

JSONNode ownRoster(World& world, const Request&) {
    // The result is dropped: the call is made to bring up the Crowd state, whose start fills the
    // club.
    if (world.scenario.has("crowded")) world.state<Crowd>();
    return withTeam(world, rosterJson(world, world.club()));
}

/// The ids of a field's members, in their order. Each must be 0 or a player of the club, and none comes twice.
template <std::size_t kCount>
std::array<int, kCount> idsOf(const Club& club, const std::string& field) {
    std::vector<int> sent;
    const JSONNode members = JSONNode::parse(field).value_or(JSONNode());
    for (const JSONNode& id : members) sent.push_back(id.asInt());
    const bool areKnown = std::ranges::all_of(sent, [&](int id) { return id == 0 || club.find(id); });
    // Text that cannot be parsed leaves the list empty and fails on the count. The set makes
    // repeated ids show up as a smaller size, and this holds for 0 as well, so one empty place at
    // most can be sent. The count must be right before the copy into the fixed array.
    if (!areKnown || sent.size() != kCount || std::set(sent.begin(), sent.end()).size() != kCount)
        throw Refusal{"INVALID_ROSTER"};
    std::array<int, kCount> ids{};
    std::ranges::copy(sent, ids.begin());
    return ids;
}

JSONNode saveRoster(World& world, const Request& request) {
    Club& club = world.club();
    // The three fields are read and checked before the club is touched, so a fault in the last one
    // leaves the old line-up whole.
    const auto slots = idsOf<kSlotCount>(club, request.text("roster"));
    const auto dhOrder = idsOf<9>(club, request.text("dhOrder"));
    const auto noDhOrder = idsOf<9>(club, request.text("noDhOrder"));

    // The first run substitutes a player, mounts a skill, and ends with two fielders changing places.
    if (!std::ranges::is_permutation(slots, club.slots)) {
        if (club.tutorialState == "PLAYER_BOX_MOVED") club.reachTutorialState("PLAYER_CHANGED");
    } else if (slots != club.slots && club.tutorialState == "SKILL_MOUNTED") {
        club.reachTutorialState("COMPLETED");
    }
    if (slots != club.slots) world.tally("roster.changed");
    club.slots = slots;
    club.dhOrder = dhOrder;
    club.noDhOrder = noDhOrder;
    return ownRoster(world, request);
}

JSONNode arrangeRoster(World& world, const Request& request) {
    world.club().arrangeLineUp(world.catalogue);
    return ownRoster(world, request);
}

JSONNode otherRoster(World& world, const Request& request) {
    const Club& club = world.clubById(request.number("awayTeamId"));
    return object({{"teamRoster", rosterJson(world, club)}, {"awayTeam", teamJson(world, club)}});
}

JSONNode playerBox(World& world, const Request&) {
    return withTeam(world, playerBoxJson(world, world.club()));
}

/// The place in the box of the player whom the request names.
auto boxEntry(Club& club, const Request& request) {
    const auto entry = std::ranges::find(club.box, request.number("playerIds"));
    if (entry == club.box.end()) throw Refusal{"NOT_EXIST_PLAYER"};
    return entry;
}

JSONNode registerPlayer(World& world, const Request& request) {
    Club& club = world.club();
    const auto entry = boxEntry(club, request);
    if (club.find(*entry)) throw Refusal{"DUPLICATE_PLAYER"};
    if (std::ssize(club.players) >= Club::kRosterLimit) throw Refusal{"EXCEED_ROSTER_LIMIT"};
    // The entry is an iterator into the box, so it is used for the signing before erase makes it
    // invalid. The answer is built after both, and shows the box without the player.
    const OwnedPlayer& owned = club.sign(world.catalogue.player(*entry));
    club.box.erase(entry);
    if (club.tutorialState == "DRAFT_SCOUTED") club.reachTutorialState("PLAYER_BOX_MOVED");
    world.tally("player.registered");
    return playerBox(world, request).set("teamPlayer", teamPlayerJson(world, club, owned));
}

JSONNode dismissPlayer(World& world, const Request& request) {
    Club& club = world.club();
    club.box.erase(boxEntry(club, request));
    return playerBox(world, request);
}

}  // namespace

void addRosterRoutes(Routes& routes) {
    routes.get("/roster", ownRoster);
    routes.post("/roster/@all", saveRoster);
    routes.post("/roster/@auto", arrangeRoster);
    routes.post("/roster/@away", otherRoster);
    routes.get("/leagues/@current/team/{awayTeamId}", otherRoster);
    routes.post("/playerbox/teamPlayerBoxs", playerBox);
    routes.post("/playerbox/move/teamPlayerBox/roster", registerPlayer);
    routes.post("/playerbox/release/teamPlayerBoxs", dismissPlayer);
    routes.variant("crowded");
}

}  // namespace practice
