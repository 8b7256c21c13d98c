/*
 * Translates between the world's clubs and the match engine, in both directions. Before a match,
 * `lineupOf` turns a side's players into rated batters, fielders and pitchers. After it,
 * `matchReportJson` turns the box scores into the answer's report, calling `addSide` once per
 * club, and `statLinesOf` gives the same numbers as records that can be added up. Nothing here
 * changes the world. The season lines within a side must be those from before the match, since the
 * notes count on from them.
 */
#include "practice/world/MatchReport.h"

#include <algorithm>
#include <set>

#include "practice/world/Answers.h"

namespace practice {
namespace {

using match::BattingLine;
using match::Moment;
using match::PitchingLine;

// The values are indexes into a player's `abilities` and `training`, so they must follow the order
// of those lists. The jumps skip abilities that the match does not use.
enum Ability { kCon, kPow, kEye, kSpd, kLoc = 7, kStu, kSta = 10 };

// Every boost raises each rating of the whole side by this much.
constexpr int kBoostEdge = 2;
/// The roster slots of C, 1B, 2B, 3B, SS, LF, CF and RF.
constexpr std::array kFielderSlots = {0, 1, 2, 3, 4, 7, 6, 5};

// Adds the catalogue's ability, the training gained, the player's stars and the side's boosts. An
// ability of 60 with 5 of training, 2 stars and one boost gives 60 + 5 + 2 + 2 = 69.
int rating(const World& world, const MatchSide& side, int playerId, Ability ability) {
    const OwnedPlayer& owned = side.club.player(playerId);
    return world.catalogue.player(playerId).abilities[ability] + owned.training[ability] + side.club.starsOf(playerId) +
           kBoostEdge * static_cast<int>(side.boostCodes.size());
}

// Gives a reference into the side's club, so the result must not outlive it.
const std::array<int, 9>& orderOf(const MatchSide& side) {
    return side.usesDh ? side.club.dhOrder : side.club.noDhOrder;
}

// The slot a player fills goes before his usual position: a shortstop placed in left field is
// shown as a left fielder. Players outside the slots get the catalogue's position.
std::string positionOf(const World& world, const Club& club, int playerId) {
    const auto slot = std::ranges::find(club.slots, playerId);
    return slot == club.slots.end() ? world.catalogue.player(playerId).position
                                    : slotPosition(static_cast<int>(slot - club.slots.begin()));
}

/// The lines with a count, as `{idKey, "cnt"}`.
template <class Line>
JSONNode countsJson(const std::vector<Line>& lines, const char* idKey, int Line::*count) {
    // The caller picks the count through a member pointer, so one function serves batting and
    // pitching lines alike. Players with a count of zero are left out.
    JSONNode list = JSONNode::array();
    for (const Line& line : lines) {
        if (line.*count > 0) list.push(object({{idKey, line.playerId}, {"cnt", line.*count}}));
    }
    return list;
}

/// The moments of one kind by player, each numbered within his season.
JSONNode momentsJson(const MatchSide& side, const match::BoxScore& box, Moment::Kind kind,
                     int StatLine::Batting::*seasonCount) {
    const bool isOnTheBases = kind == Moment::kSteal || kind == Moment::kCaughtStealing;
    JSONNode list = JSONNode::array();
    for (const BattingLine& line : box.batting) {
        // Numbering goes on from the season before this match: a batter with 11 doubles who hits
        // two more gets entries 12 and 13. Every batter in the box score needs a season line,
        // because `at` throws without one.
        int number = side.season.at(line.playerId).bat.*seasonCount;
        JSONNode infos = JSONNode::array();
        for (const Moment& moment : box.moments) {
            // The outer loop follows the batting lines, so entries are grouped by player, and each
            // player's moments keep the order of the box score.
            if (moment.kind != kind || moment.playerId != line.playerId) continue;
            infos.push(object({{"no", ++number},
                               {"inning", moment.inning},
                               {"out", moment.outs},
                               {"run", moment.runs},
                               {"startBases", moment.fromBase},
                               {"pitPlayerId", moment.pitcherId},
                               {"batCPlayerId", moment.catcherId}}));
        }
        if (infos.empty()) continue;
        list.push(object(
            {{isOnTheBases ? "runPlayerId" : "batPlayerId", line.playerId}, {"cnt", infos.size()}, {"infos", infos}}));
    }
    return list;
}

// Moments are kept with the side at bat. To list the batters that a club's pitchers hit, the
// caller therefore passes the box score of the other club.
JSONNode hitBattersJson(const match::BoxScore& batting) {
    // Sorted by pitcher and then by batter, with one entry per pair: a pitcher who hits the same
    // batter twice gives a count of 2.
    std::map<int, std::map<int, int>> byPitcher;
    for (const Moment& moment : batting.moments) {
        if (moment.kind == Moment::kHitByPitch) ++byPitcher[moment.pitcherId][moment.playerId];
    }
    const auto batter = [](const auto& hit) { return object({{"batPlayerId", hit.first}, {"cnt", hit.second}}); };
    return arrayOf(byPitcher, [&](const auto& entry) {
        return object({{"pitPlayerId", entry.first}, {"infos", arrayOf(entry.second, batter)}});
    });
}

JSONNode scoringPositionJson(const match::BoxScore& box) {
    int hits = 0;
    int atBats = 0;
    JSONNode infos = JSONNode::array();
    for (const BattingLine& line : box.batting) {
        // Batters without such an at-bat are left out, which changes neither sum, as they would
        // add nothing to them.
        if (line.rispAtBats == 0) continue;
        hits += line.rispHits;
        atBats += line.rispAtBats;
        infos.push(object({{"batPlayerId", line.playerId}, {"cnt", line.rispHits}, {"totalCnt", line.rispAtBats}}));
    }
    return object({{"cnt", hits}, {"totalCnt", atBats}, {"infos", infos}});
}

JSONNode notesJson(const MatchSide& side, const match::BoxScore& box, const match::BoxScore& opponent) {
    using Season = StatLine::Batting;
    // Runs batted in have one entry per batter, and its number is the season's total after the
    // match: 40 before and 3 now give 43. Doubles or home runs number each moment instead.
    const auto withSeasonTotal = [&](JSONNode record) {
        const StatLine& season = side.season.at(record["batPlayerId"].asInt());
        return record.set("no", season.bat.runsBattedIn + record["cnt"].asInt());
    };
    const auto outs = [](const PitchingLine& line) {
        return object({{"pitPlayerId", line.playerId}, {"grOut", line.groundOuts}, {"flOut", line.flyOuts}});
    };
    // Everything comes from the club's own box score except "hbps", which needs the opponent's.
    return object({{"hit2bs", momentsJson(side, box, Moment::kDouble, &Season::doubles)},
                   {"hit3bs", momentsJson(side, box, Moment::kTriple, &Season::triples)},
                   {"hrs", momentsJson(side, box, Moment::kHomeRun, &Season::homeRuns)},
                   {"rbis", arrayOf(countsJson(box.batting, "batPlayerId", &BattingLine::rbis), withSeasonTotal)},
                   {"sfs", countsJson(box.batting, "batPlayerId", &BattingLine::sacrificeFlies)},
                   {"gidps", countsJson(box.batting, "batPlayerId", &BattingLine::doublePlays)},
                   {"out2Rbis", countsJson(box.batting, "batPlayerId", &BattingLine::twoOutRbis)},
                   {"teamRisp", scoringPositionJson(box)},
                   {"teamLobCnt", box.leftOnBase},
                   {"bfs", countsJson(box.pitching, "pitPlayerId", &PitchingLine::battersFaced)},
                   {"sbs", momentsJson(side, box, Moment::kSteal, &Season::steals)},
                   {"css", momentsJson(side, box, Moment::kCaughtStealing, &Season::caught)},
                   {"hbps", hitBattersJson(opponent)},
                   {"gfOuts", arrayOf(box.pitching, outs)}});
}

JSONNode highlightsJson(const match::Match& match, Moment::Kind kind) {
    JSONNode list = JSONNode::array();
    // Lists all of the visitors' moments and then all of the home club's, so the list as a whole
    // is not in order of time.
    for (const match::Side side : {match::kAway, match::kHome}) {
        for (const Moment& moment : match.clubs[side].moments) {
            if (moment.kind != kind) continue;
            list.push(object({{"playerId", moment.playerId},
                              {"inning", moment.inning},
                              {"run", moment.runs},
                              {"dir", side == match::kAway ? "TOP" : "BOTTOM"}}));
        }
    }
    return list;
}

JSONNode inningsJson(const match::BoxScore& box) {
    return arrayOf(box.innings, [](const match::Inning& inning) {
        return object({{"run", inning.runs}, {"hit", inning.hits}, {"error", inning.errors}, {"bb", inning.walks}});
    });
}

void addSide(JSONNode& json, const World& world, const MatchSide& side, const match::Match& match, match::Side which) {
    const Club& club = side.club;
    const match::BoxScore& box = match.clubs[which];
    // A map sorted by player id. Players, match records and season records are all written from it
    // and so line up entry by entry.
    const std::map<int, StatLine> lines = statLinesOf(match, which);
    const auto idOf = [](const auto& line) { return line.playerId; };
    // An id of 0 in the batting order marks the pitcher's place. It is passed on as 0 with
    // position "P", since looking it up as a player would find nobody.
    const auto starting = [&](int id) {
        return object({{"pos", id ? positionOf(world, club, id) : "P"}, {"playerId", id}});
    };
    const auto player = [&](const auto& line) { return gamePlayerJson(world, club, line.first); };
    const auto inMatch = [](const auto& line) { return recordsJson(line.first, line.second); };
    const auto inSeason = [&](const auto& line) { return recordsJson(line.first, side.season.at(line.first)); };
    // The names lack their side so that one list serves both clubs; the loop below puts "away" or
    // "home" in front, which turns "Score" into "awayScore".
    const JSONNode members = object({{"Team", clubSummaryJson(world, club)},
                                     {"Score", box.runs},
                                     {"Players", arrayOf(lines, player)},
                                     {"GameStats", arrayOf(lines, inMatch)},
                                     {"SeasonStats", arrayOf(lines, inSeason)},
                                     {"CpId", club.slots[kCloserSlot]},
                                     {"FielderIds", arrayOf(box.batting, idOf)},
                                     {"PitcherIds", arrayOf(box.pitching, idOf)},
                                     {"Startings", arrayOf(orderOf(side), starting)},
                                     {"BoxScoreStats", notesJson(side, box, match.clubs[1 - which])}});
    for (const auto& [key, value] : members.members()) json.set((which == match::kAway ? "away" : "home") + key, value);
}

}  // namespace

// Needs a full line-up, since every slot used is looked up as a player. `playMatch` relies on this
// and calls it once before payment merely to have a gap refused.
match::Lineup lineupOf(const World& world, const MatchSide& side) {
    const Club& club = side.club;
    match::Lineup lineup{.boostCodes = side.boostCodes};
    std::ranges::transform(orderOf(side), lineup.order.begin(), [&](int id) {
        // In the pitcher's place the starter's abilities are rated, while the batter keeps the id
        // 0. He also gets no skills there.
        const int batterId = id ? id : side.starterId;
        const auto rated = [&](Ability ability) { return rating(world, side, batterId, ability); };
        match::Batter batter{id, rated(kCon), rated(kPow), rated(kEye), rated(kSpd)};
        batter.batsRight = !world.catalogue.player(batterId).batsLeft;
        if (id) batter.skillCodes = club.player(id).skills;
        return batter;
    });
    // The slots are read in the order of `kFielderSlots`, which is not that of the roster: left
    // field is slot 7, centre 6 and right 5.
    std::ranges::transform(kFielderSlots, lineup.fielderIds.begin(), [&](int slot) { return club.slots[slot]; });

    // Today's starter comes first and the slots from the first reliever on follow. The other
    // starters are left out and cannot be brought in.
    std::vector<int> staff{side.starterId};
    staff.insert(staff.end(), club.slots.begin() + kFirstRelieverSlot, club.slots.end());
    for (const int id : staff) {
        const auto rated = [&](Ability ability) { return rating(world, side, id, ability); };
        // The ratings go in as plain numbers in an order other than the enum's. Two of them
        // swapped would still compile.
        lineup.pitchers.push_back({id, rated(kStu), rated(kLoc), rated(kSta), club.player(id).skills});
    }
    return lineup;
}

std::map<int, StatLine> statLinesOf(const match::Match& match, match::Side side) {
    // Both loops fill the same map, each its own half of a line. A player who both batted and
    // pitched ends up with one line holding both, and his match counts as a game in each half.
    std::map<int, StatLine> lines;
    for (const BattingLine& line : match.clubs[side].batting) {
        lines[line.playerId].bat = {.games = 1,
                                    .atBats = line.atBats,
                                    .hits = line.hits,
                                    .doubles = line.doubles,
                                    .triples = line.triples,
                                    .homeRuns = line.homeRuns,
                                    .runs = line.runs,
                                    .runsBattedIn = line.rbis,
                                    .walks = line.walks,
                                    .strikeouts = line.strikeouts,
                                    .steals = line.steals,
                                    .caught = line.caughtStealing,
                                    .errors = line.errors,
                                    .doublePlays = line.doublePlays,
                                    .bunts = line.sacrificeHits,
                                    .flies = line.sacrificeFlies};
    }
    // The same catalogue player may pitch for both clubs.
    const bool won = side == match.winner;
    for (const PitchingLine& line : match.clubs[side].pitching) {
        // The comparisons become 0 or 1, so adding up a season's lines gives its wins, losses and
        // saves.
        lines[line.playerId].pit = {.games = 1,
                                    .outs = line.outs,
                                    .wins = won && line.playerId == match.winningPitcherId,
                                    .losses = !won && line.playerId == match.losingPitcherId,
                                    .saves = won && line.playerId == match.savingPitcherId,
                                    .qualityStarts = line.isQualityStart,
                                    .strikeouts = line.strikeouts,
                                    .hits = line.hits,
                                    .homeRuns = line.homeRuns,
                                    .walks = line.walks,
                                    .hitBatters = line.hitBatters,
                                    .runs = line.runs,
                                    .earnedRuns = line.earnedRuns};
    }
    return lines;
}

JSONNode gamePlayerJson(const World& world, const Club& club, int playerId) {
    const OwnedPlayer& owned = club.player(playerId);
    const int stars = club.starsOf(playerId);
    // The overall shown includes the stars but not the training, because `grow` has already raised
    // the saved overall for that.
    return simplePlayerJson(world.catalogue.player(playerId), owned.overall + stars)
        .merge(object({{"pos", positionOf(world, club, playerId)},
                       {"skillCode1", owned.skills[0]},
                       {"skillCode2", owned.skills[1]},
                       {"fchiseStarCnt", stars}}));
}

JSONNode matchReportJson(const World& world, const MatchSides& sides, const match::Match& match) {
    JSONNode json = object({{"momPlayerId", match.manOfTheMatchId},
                            {"scoreBoard", object({{"awayInnings", inningsJson(match.clubs[match::kAway])},
                                                   {"homeInnings", inningsJson(match.clubs[match::kHome])}})},
                            {"homeruns", highlightsJson(match, Moment::kHomeRun)},
                            {"stealBases", highlightsJson(match, Moment::kSteal)},
                            {"replayData", match.replay}});
    // Gathers the skills of all players on both rosters, whether they played or not, and describes
    // each one once, however many players share it.
    std::set<std::string> skills;
    JSONNode boosts = JSONNode::array();
    for (const match::Side which : {match::kAway, match::kHome}) {
        const MatchSide& side = sides[which];
        addSide(json, world, side, match, which);
        for (const OwnedPlayer& owned : side.club.players) skills.insert(owned.skills.begin(), owned.skills.end());
        // Boosts, unlike skills, are listed per side and in the order of the side's codes.
        for (const std::string& code : side.boostCodes) boosts.push(itemJson(world.catalogue.item(code)));
    }
    skills.erase("");
    json.set("skills",
             arrayOf(skills, [&](const std::string& code) { return skillJson(world.catalogue.skill(code)); }));
    return json.set("boostingItems", boosts);
}

}  // namespace practice
