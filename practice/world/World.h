#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Random.h"
#include "practice/frame/Routes.h"
#include "practice/frame/Saved.h"
#include "practice/world/Catalogue.h"
#include "practice/world/Club.h"
#include "practice/world/Scenario.h"

namespace practice {

using pennant::Random;

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

/// The league's own clubs have the ids from here on, in the catalogue's order.
constexpr int kFirstLeagueClubId = 10001;
/// Other users' clubs (friends, ladder opponents) have any id from here on.
constexpr int kFirstOtherUserId = 20001;
constexpr int kUserClubId = 19000;

/// All that the practice server knows: the seeded catalogue, the user's club, and each feature's own state.
class World {
public:
    World(Scenario scenario, uint64_t seed, const Routes& routes);

    /// Puts the world at the scenario's beginning.
    void start();
    JSONNode saved() const;
    /// False, changing nothing, for the saved state of another scenario or seed.
    bool restore(const JSONNode& state);

    /// The server's clock in milliseconds since 1970. It stands still during a request.
    int64_t now() const { return outsideTime_ + core_.clockOffset; }
    /// Days since 1970, in UTC.
    int today() const { return static_cast<int>(now() / kDay); }
    void setOutsideTime(int64_t ms) { outsideTime_ = ms; }
    void advance(int64_t seconds) { core_.clockOffset += seconds * kSecond; }

    bool hasClub() const { return core_.club.has_value(); }
    /// The user's club, its gauges refilled up to now. Refuses with "NOT_CREATE_TEAM" while there is none.
    Club& club();
    /// Gives the user a new club in the colours of a league club.
    Club& createClub(const std::string& teamCode);
    /// The user's club, a league club or another user's. Refuses with "NOT_EXIST_TEAM" for an id below them all.
    const Club& clubById(int teamId);

    /// A feature's own state, kept across restarts. `State` has `static constexpr auto kName`, PRACTICE_SAVED and
    /// `void start(World&)`, which is called on first use and sets it up for the scenario.
    template <class State>
    State& state() {
        if (const auto known = states_.find(State::kName); known != states_.end()) {
            return *static_cast<State*>(known->second.value.get());
        }
        const JSONNode kept = keptStates_[State::kName];
        const auto state = std::make_shared<State>(kept.isPresent() ? practice::restore<State>(kept) : State());
        states_[State::kName] = {state, [](const void* value) { return save(*static_cast<const State*>(value)); }};
        try {
            if (!kept.isPresent()) state->start(*this);
        } catch (const Refusal&) {
            states_.erase(State::kName);
            throw;
        }
        return *state;
    }

    /// The same numbers for the same topic and number: for what is derived and never stored.
    Random randomFor(std::string_view topic, int64_t number = 0) const;
    /// Fresh numbers on every call, and the same sequence in every run: for draws whose result is stored.
    Random draw() { return randomFor("draw", ++core_.draws); }

    /// Counts something the user did ("match.played", "draft.signed"), for missions and achievements to read.
    void tally(const std::string& deed, int times = 1) { core_.tallies[deed] += times; }
    int tallyOf(const std::string& deed) const;

    /// `json` with what every feature contributes to that part of an answer.
    JSONNode complete(const std::string& part, JSONNode json = object()) {
        return routes_.complete(part, *this, std::move(json));
    }

    const Scenario scenario;
    const uint64_t seed;
    const Catalogue catalogue;
    std::string url;
    std::filesystem::path storageDir;

private:
    struct Core {
        int64_t clockOffset = 0;
        int64_t draws = 0;
        std::optional<Club> club;
        std::map<std::string, int> tallies;
        PRACTICE_SAVED(clockOffset, draws, club, tallies)
    };
    struct LiveState {
        std::shared_ptr<void> value;
        JSONNode (*save)(const void*);
    };

    const Routes& routes_;
    int64_t outsideTime_ = 0;
    Core core_;
    std::map<std::string, LiveState> states_;
    /// States as they were restored; each is read when its feature first asks for it.
    JSONNode keptStates_;
    std::map<int, Club> otherClubs_;
};

/// A moment in UTC by a strftime pattern: `formatTime(world.now(), "%Y.%m.%d")`.
std::string formatTime(int64_t ms, const char* pattern);
/// The day as the number yyyymmdd.
int dateId(int64_t ms);

}  // namespace practice
