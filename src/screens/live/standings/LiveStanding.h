#pragma once

#include <array>
#include <map>
#include <string>

namespace pennant {

class JSONNode;

struct LiveStandingTeam {
    explicit LiveStandingTeam(const JSONNode& json);

    /// The club's place in its division.
    int no = 0;
    int win = 0;
    int lose = 0;
    float pct = 0;
    /// Games behind the leader.
    float gb = 0;
    std::string teamCode;
    std::string lastTen;
    std::string streak;
    std::string divisionCode;
    std::string leagueCode;
};

/// The league's regular-season standings.
struct LiveStanding {
    /// Clubs by their place.
    using Division = std::map<int, LiveStandingTeam>;
    using League = std::map<std::string, Division>;

    explicit LiveStanding(const JSONNode& json);

    /// The second is "NL"; the first takes every other code.
    std::array<League, 2> leagues;
};

}  // namespace pennant
