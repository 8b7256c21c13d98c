/*
 * Turns a scenario's name into a starting stage and a set of variants, and works out from these
 * what the device remembers and which platform account the user has. named checks every word, so
 * the other methods can simply ask for a variant.
 */
#include "practice/world/Scenario.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "base/Text.h"
#include "practice/frame/Routes.h"

namespace practice {
namespace {

// The message for an unknown scenario in named spells out these keys, so a new one belongs there
// too.
const std::map<std::string, Scenario::Stage> kStages = {
    {"new-user", Scenario::Stage::NewUser},
    {"season", Scenario::Stage::Season},
    {"postseason", Scenario::Stage::PostSeason},
    {"offseason", Scenario::Stage::OffSeason},
};

/// Variants that the world itself knows; features add theirs through Routes::variant.
const std::set<std::string> kWorldVariants = {"tips", "guest", "broke"};

/// The tutorials that are not part of the first run, and so are remembered only on the device: id and steps.
constexpr std::pair<int, int> kLaterTutorials[] = {{5, 5},  {18, 1}, {24, 5}, {34, 1},
                                                   {36, 1}, {48, 3}, {51, 7}, {1018, 1}};
constexpr const char* kLiveTips[] = {"Main", "Roster", "Shop", "SubstitutionPlayer", "InProgress"};

}  // namespace

// "season+tips+guest" gives the stage Season and the variants "guest" and "tips"; the first word
// must be a stage, and a variant given twice counts once.
Scenario Scenario::named(const std::string& name, const Routes& routes) {
    const std::vector<std::string> words = pennant::split(name, '+');
    if (words.empty() || !kStages.contains(words.front())) {
        throw std::invalid_argument(
            fmt::format("unknown scenario '{}': choose new-user, season, postseason or offseason", name));
    }
    Scenario scenario{name, kStages.at(words.front()), {words.begin() + 1, words.end()}};
    for (const std::string& variant : scenario.variants) {
        if (!kWorldVariants.contains(variant) && !routes.hasVariant(variant)) {
            throw std::invalid_argument(fmt::format("unknown scenario variant '{}'", variant));
        }
    }
    return scenario;
}

JSONNode Scenario::deviceSettings() const {
    JSONNode settings = object();
    if (!isEstablished()) return settings;
    settings.set("INIT_TUTORIAL", true);
    if (has("tips")) return settings;
    // The pair {24, 5} sets TUTORIAL24 and then TUTORIAL24_1 to TUTORIAL24_5.
    for (const auto& [id, steps] : kLaterTutorials) {
        settings.set(fmt::format("TUTORIAL{}", id), true);
        for (int step = 1; step <= steps; ++step) settings.set(fmt::format("TUTORIAL{}_{}", id, step), true);
    }
    // Both are written in either case: false with "+first-scouting", otherwise true.
    for (const char* opening : {"tradeOpen", "faOpen"}) settings.set(opening, !has("first-scouting"));
    for (const char* tip : kLiveTips) settings.set(fmt::format("keyLiveUnitTutorial{}", tip), true);
    return settings;
}

std::optional<Account> Scenario::account() const {
    if (!isEstablished() || has("guest")) return std::nullopt;
    return Account{.uid = "700100", .id = "skipper", .email = "skipper@example.com", .country = "US"};
}

}  // namespace practice
