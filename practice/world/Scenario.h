#pragma once

#include <optional>
#include <set>
#include <string>

#include "base/Json.h"
#include "practice/Server.h"

namespace practice {

class Routes;

/// The point at which a world begins.
struct Scenario {
    enum class Stage { NewUser, Season, PostSeason, OffSeason };

    /// From "season" or "season+variant+variant". Throws std::invalid_argument for a name that nobody knows.
    static Scenario named(const std::string& name, const Routes& routes);

    bool has(const std::string& variant) const { return variants.contains(variant); }
    /// Whether the user already has a club, with everything unlocked.
    bool isEstablished() const { return stage != Stage::NewUser; }

    /// Established users have seen every tutorial; with "+tips", only those of the first run.
    pennant::JSONNode deviceSettings() const;
    /// Established users have a platform account, unless "+guest".
    std::optional<Account> account() const;

    std::string name;
    Stage stage = Stage::NewUser;
    std::set<std::string> variants;
};

}  // namespace practice
