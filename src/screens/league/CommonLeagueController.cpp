#include "screens/league/CommonLeagueController.h"

#include <algorithm>
#include <iterator>

#include "model/MyTeam.h"

namespace pennant::CommonLeagueController {
namespace {

constexpr std::size_t kWildCardRows = 5;

}  // namespace

std::string getMyDivisionCode(const MyTeam& team) {
    return team.realTeam ? team.realTeam->divisionCode : std::string();
}

int divisionTabOf(const std::string& divisionCode) {
    return static_cast<int>(std::ranges::find(kDivisionCodes, divisionCode) - kDivisionCodes.begin());
}

void sortByTeamRank(std::vector<LeagueTeam>& clubs) {
    const auto rank = [](const LeagueTeam& club) { return club.rank ? club.rank : club.finalRank; };
    // Answers come in order; checking that costs far less than sorting a long table.
    if (!std::ranges::is_sorted(clubs, {}, rank)) std::ranges::stable_sort(clubs, {}, rank);
}

std::vector<LeagueTeam> clubsOfDivision(const std::vector<LeagueTeam>& clubs, const std::string& divisionCode) {
    std::vector<LeagueTeam> division;
    std::ranges::copy_if(clubs, std::back_inserter(division),
                         [&](const LeagueTeam& club) { return club.divisionCode == divisionCode; });
    return division;
}

std::vector<LeagueTeam> wildCardTable(const std::vector<LeagueTeam>& clubs) {
    const auto place = [](const LeagueTeam& club) { return std::pair(club.wildCardRank, club.wildCardGb); };
    // The first few by place, and of those alike the first in the answer: however long the table, only they move.
    std::vector<LeagueTeam> race;
    race.reserve(kWildCardRows + 1);
    for (const LeagueTeam& club : clubs) {
        if (club.rank == 1 || club.wildCardRank == 0 || divisionTabOf(club.divisionCode) == kWildCardTab) continue;
        const auto after = std::ranges::upper_bound(race, place(club), {}, place);
        if (after == race.end() && race.size() == kWildCardRows) continue;
        race.insert(after, club);
        if (race.size() > kWildCardRows) race.pop_back();
    }
    return race;
}

}  // namespace pennant::CommonLeagueController
