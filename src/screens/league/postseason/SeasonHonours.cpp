/*
 * Reads the players honoured at the end of a season and picks the text that sums the season up.
 * AwardPlayer and BestPlayer share the figures read by HonouredPlayer, and an Award files its
 * players by rank. The figures stay as text, since the server has already formatted them. The
 * comment is chosen from the furthest stage the club reached, with chance deciding the wording.
 */
#include "screens/league/postseason/SeasonHonours.h"

#include "base/Random.h"
#include "model/Reading.h"
#include "screens/league/postseason/PostSeason.h"

namespace pennant {
namespace {

/// The first of each outcome's comments.
enum Comment {
    kWonFinal = 1000,
    kMissedFinalTitle = 1010,
    kWonLeague = 1020,
    kLostLeagueFinal = 1030,
    kMissedLeagueFinal = 1050,
    kLowerRank = 1100,
};
// The league ranks from 1 to 4 in order, so rank 2 starts at 1070.
constexpr std::array kCommentsByRank = {1060, 1070, 1080, 1090};
constexpr int kCommentsPerOutcome = 3;

Award::Places readPlaces(const JSONNode& json) {
    Award::Places places;
    // The map keeps the places in rank order whatever order the answer has, and a later entry with
    // the same rank replaces an earlier one.
    for (const AwardPlayer& place : listOf<AwardPlayer>(json)) places.insert_or_assign(place.rank, place);
    return places;
}

}  // namespace

HonouredPlayer::HonouredPlayer(const JSONNode& json)
    : teamPlayer(sharedIfFilled<TeamPlayer>(json["teamPlayer"])),
      teamCode(json["teamCode"].asText()),
      avgStr(json["avgStr"].asText()),
      hrStr(json["hrStr"].asText()),
      rbiStr(json["rbiStr"].asText()),
      winStr(json["winStr"].asText()),
      eraStr(json["eraStr"].asText()),
      ipStr(json["ipStr"].asText()) {}

AwardPlayer::AwardPlayer(const JSONNode& json)
    : HonouredPlayer(json),
      rank(json["rank"].asInt()),
      myPlayer(json["myPlayer"].asBool()),
      teamName(json["teamName"].asText()),
      player(json["player"]) {}

Award::Award(const JSONNode& json)
    : mvpPlayers(readPlaces(json["mvpPlayers"])),
      kavPlayers(readPlaces(json["kavPlayers"])),
      mvpRewardAp(json["mvpRewardAp"].asInt()),
      kavRewardAp(json["kavRewardAp"].asInt()) {}

BestPlayer::BestPlayer(const JSONNode& json)
    : HonouredPlayer(json), opsStr(json["opsStr"].asText()), player(optionalIfFilled<SimplePlayer>(json["player"])) {}

// The tag is an index into four figures, which depend on the category. A fielder has none at 3 and
// a pitcher none at 2. A missing teamPlayer is treated like a pitcher.
std::optional<std::string> BestPlayer::figure(int tag) const {
    using Figures = std::array<std::optional<std::string>, 4>;
    // A batting average loses its leading zero, so "0.312" becomes ".312", while "1.000" stays
    // whole.
    const Figures figures = teamPlayer && teamPlayer->playerCategory == "FIELDER"
                                ? Figures{avgStr.substr(avgStr.starts_with('0') ? 1 : 0), hrStr, rbiStr, std::nullopt}
                                : Figures{winStr, eraStr, std::nullopt, ipStr};
    return tag >= 0 && tag < std::ssize(figures) ? figures[tag] : std::nullopt;
}

int chooseSeasonComment(const LeagueGrades& grade, const LeagueTeam* club, int leagueRank, Random& random) {
    const int wording = random.below(kCommentsPerOutcome);
    // The final is tested before the post-season, so a club with both flags is judged by its
    // wsRank alone. Without a row in the standings neither test applies and the league rank
    // decides.
    if (club && grade.worldSeriesYN == "Y") {
        return (club->wsRank == kSeriesChampion ? kWonFinal : kMissedFinalTitle) + wording;
    }
    if (club && grade.postSeasonYN == "Y") {
        // This outcome has no middle wording.
        if (club->psRank == kLeagueFinalist) return kLostLeagueFinal + 2 * (random.next() & 1);
        return (club->psRank == kLeagueChampion ? kWonLeague : kMissedLeagueFinal) + wording;
    }
    // Rank 3 with wording 1 gives 1081. A rank outside 1 to 4, such as 0, falls to kLowerRank.
    const bool isTopRank = leagueRank >= 1 && leagueRank <= std::ssize(kCommentsByRank);
    return (isTopRank ? kCommentsByRank[leagueRank - 1] : kLowerRank) + wording;
}

}  // namespace pennant
