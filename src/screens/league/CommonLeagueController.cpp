#include "screens/league/CommonLeagueController.h"

#include <algorithm>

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

std::vector<LeagueTeam> clubsOfDivision(std::vector<LeagueTeam> clubs, const std::string& divisionCode) {
    std::erase_if(clubs, [&](const LeagueTeam& club) { return club.divisionCode != divisionCode; });
    return clubs;
}

std::vector<LeagueTeam> wildCardTable(std::vector<LeagueTeam> clubs) {
    std::erase_if(clubs, [](const LeagueTeam& club) {
        return club.rank == 1 || club.wildCardRank == 0 || divisionTabOf(club.divisionCode) == kWildCardTab;
    });
    const auto place = [](const LeagueTeam& club) { return std::pair(club.wildCardRank, club.wildCardGb); };
    if (!std::ranges::is_sorted(clubs, {}, place)) std::ranges::stable_sort(clubs, {}, place);
    clubs.resize(std::min(clubs.size(), kWildCardRows));
    return clubs;
}

}  // namespace pennant::CommonLeagueController
