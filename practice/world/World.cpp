/*
 * Holds the user's club, the clock offset and the tallies beside each feature's own state, and
 * saves and restores them as one JSON tree. Other clubs are built on first request and kept in
 * memory only.
 */
#include "practice/world/World.h"

#include <ctime>

#include "practice/world/ClubFounding.h"

namespace practice {

World::World(Scenario scenario, uint64_t seed, const Routes& routes)
    : scenario(std::move(scenario)), seed(seed), catalogue(seed), routes_(routes) {}

void World::start() {
    if (scenario.isEstablished()) core_.club = establishedClub(*this);
}

JSONNode World::saved() const {
    // Starts from the restored states, so that a feature nobody has asked for in this run keeps
    // its state in the next save; live states then replace their older copies.
    JSONNode states = keptStates_;
    for (const auto& [name, state] : states_) states.set(name, state.save(state.value.get()));
    return object({{"scenario", scenario.name}, {"seed", seed}, {"core", save(core_)}, {"states", states}});
}

// Belongs before any feature asks for its state: an object already live in states_ wins over the
// restored one.
bool World::restore(const JSONNode& state) {
    if (state["scenario"].asText() != scenario.name || state["seed"] != JSONNode(seed)) return false;
    core_ = practice::restore<Core>(state["core"]);
    keptStates_ = state["states"];
    return true;
}

Club& World::club() {
    if (!core_.club) throw Refusal{"NOT_CREATE_TEAM", complete("noClub")};
    core_.club->energy.refill(now());
    core_.club->tickets.refill(now());
    return *core_.club;
}

Club& World::createClub(const std::string& teamCode) {
    return core_.club.emplace(newClub(*this, catalogue.club(teamCode)));
}

const Club& World::clubById(int teamId) {
    if (teamId == kUserClubId) return club();
    if (!otherClubs_.contains(teamId)) otherClubs_[teamId] = otherClub(*this, teamId);
    return otherClubs_[teamId];
}

Random World::randomFor(std::string_view topic, int64_t number) const {
    constexpr uint64_t kStride = 1'000'003;
    uint64_t mixed = seed;
    for (const char c : topic) mixed = mixed * kStride + c;
    return Random(mixed * kStride + number);
}

int World::tallyOf(const std::string& deed) const {
    const auto entry = core_.tallies.find(deed);
    return entry == core_.tallies.end() ? 0 : entry->second;
}

std::string formatTime(int64_t ms, const char* pattern) {
    const std::time_t seconds = ms / kSecond;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[64];
    // strftime returns 0 when the text doesn't fit the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

int dateId(int64_t ms) {
    return std::stoi(formatTime(ms, "%Y%m%d"));
}

}  // namespace practice
