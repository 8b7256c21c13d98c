#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/League.h"

namespace pennant {

struct MyTeam;

/// In the order of their tabs, which the wild-card table's follows.
inline constexpr std::array<const char*, 3> kDivisionCodes = {"WEST", "CENTRAL", "EAST"};
constexpr int kWildCardTab = 3;

/// How the clubs are ordered and split into tables. The ranks themselves are the server's.
namespace CommonLeagueController {

/// Empty for a club whose answer has no "realTeam".
std::string getMyDivisionCode(const MyTeam& team);
/// kWildCardTab for a code that is no division's.
int divisionTabOf(const std::string& divisionCode);

/// By rank; a club without one by its final rank.
void sortByTeamRank(std::vector<LeagueTeam>& clubs);
std::vector<LeagueTeam> clubsOfDivision(const std::vector<LeagueTeam>& clubs, const std::string& divisionCode);
/// The first five of the wild-card race, in which no division's leader runs.
std::vector<LeagueTeam> wildCardTable(const std::vector<LeagueTeam>& clubs);

}  // namespace CommonLeagueController

}  // namespace pennant
