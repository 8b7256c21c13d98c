/*
 * Turns the server's answer into games and a bracket, and works out who won, who stands in which
 * slot and which line to draw between them. A Bracket keeps the league and its clubs as read. Its
 * queries scan the clubs afresh on every call, so they follow the league's current status and
 * mode. The pointers they return point into the bracket's own list and last no longer than it
 * does.
 */
#include "screens/league/postseason/PostSeason.h"

#include <algorithm>
#include <array>

#include "base/Find.h"
#include "base/Json.h"

namespace pennant {
namespace {

using Slots = std::pair<int, int>;

/// By variant: the two slots that met for the league, the winner's first once there is one.
/// Any other pair has the variant after a table's last.
constexpr std::array<Slots, 3> kFinalists = {{{1, 3}, {1, 4}, {2, 3}}};
constexpr std::array<Slots, 7> kOutcomes = {{{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 1}, {4, 1}, {3, 2}}};

// A pair outside the table yields the table's size: {1, 4} is 1 in kFinalists, while {2, 4} is 3.
int variantOf(const auto& table, Slots slots) {
    return static_cast<int>(std::ranges::find(table, slots) - table.begin());
}

const LeagueTeam* firstClub(const std::vector<LeagueTeam>& teams, const auto& isWanted) {
    return findIf(teams, isWanted);
}

}  // namespace

PostSeason::PostSeason(const JSONNode& json)
    : dayNo(json["dayNo"].asInt()),
      gameNo(json["gameNo"].asInt()),
      homeTeamId(json["homeTeamId"].asInt()),
      awayTeamId(json["awayTeamId"].asInt()),
      homeScore(json["homeScore"].asInt()),
      awayScore(json["awayScore"].asInt()),
      status(json["status"].asText()),
      leagueDetailMode(json["leagueDetailMode"].asText()) {}

// Finds which side the home club is drawn on, then compares the runs from that side. In "DS" the
// even slots are on the right, so a home club in slot 4 that wins 5 to 3 gives true. A level score
// gives false, as does a "DS" slot outside 1 to 4.
bool rightSideWon(const PostSeason& game, int homeSlot) {
    bool homeIsRight = homeSlot == 2;
    if (game.leagueDetailMode == "DS") {
        if (homeSlot < 1 || homeSlot > 4) return false;
        homeIsRight = homeSlot % 2 == 0;
    } else if (game.leagueDetailMode == "CS") {
        homeIsRight = homeSlot == 3 || homeSlot == 4;
    }
    return homeIsRight ? game.homeScore > game.awayScore : game.awayScore > game.homeScore;
}

Bracket::Bracket(const JSONNode& answer) : league(answer["league"]), teams(LeagueTeamList(answer["teams"]).teams) {}

int Bracket::slotOfTeam(int teamId) const {
    int slot = 0;
    for (const LeagueTeam& club : teams) {
        if (club.teamId == teamId) slot = slotOf(club);
    }
    return slot;
}

const LeagueTeam* Bracket::clubInSlot(int slot) const {
    return firstClub(teams, [&](const LeagueTeam& club) { return slotOf(club) == slot; });
}

const LeagueTeam* Bracket::leagueChampion() const {
    if (league.status != "POST_SEASON_END") return nullptr;
    return firstClub(teams, [](const LeagueTeam& club) { return club.psRank == kLeagueChampion && club.psSlotNo > 0; });
}

const LeagueTeam* Bracket::seriesChampion() const {
    if (league.status != "WORLD_SERIES_END") return nullptr;
    return firstClub(teams, [](const LeagueTeam& club) { return club.wsRank == kSeriesChampion; });
}

std::optional<MatchLine> Bracket::matchLine() const {
    std::vector<int> finalists;
    for (const LeagueTeam& club : teams) {
        if (club.psRank == kLeagueFinalist && club.psSlotNo > 0) finalists.push_back(club.psSlotNo);
    }
    // The champion's slot goes first here, so {3, 1} and {1, 3} are different outcomes: variants 4
    // and 0.
    if (league.status == "POST_SEASON_END") {
        const LeagueTeam* champion = leagueChampion();
        if (!champion || finalists.empty()) return {};
        return MatchLine{"WS", variantOf(kOutcomes, {champion->psSlotNo, finalists[0]})};
    }
    if (league.psMode != "CS" || finalists.size() < 2) return {};
    // No winner is known yet, so the slots are put in ascending order to match the table:
    // finalists 4 and 1 become {1, 4}, variant 1.
    return MatchLine{"DS", variantOf(kFinalists, std::minmax(finalists[0], finalists[1]))};
}

}  // namespace pennant
