/*
 * Builds the JSON objects that answers carry, from the fixed data in Catalogue and the changing
 * state in Club and OwnedPlayer. The builders nest: simplePlayerJson is widened by playerJson,
 * which teamPlayerJson puts under "player" beside the club's own figures for him, and rosterJson
 * gathers those for the whole club. In the same way clubSummaryJson is widened by teamJson, which
 * withTeam adds to an answer. Ids and codes are resolved through the catalogue while the JSON is
 * built, so an unknown one throws a Refusal and no half-filled object goes out. Several tables are
 * joined by index, so their orders must agree.
 */
#include "practice/world/Answers.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

// These values index PlayerInfo::abilities, so they must follow the order of kAbilityNames: kMov
// is 6, and "Mov" stands at index 6.
enum Ability { kCon, kPow, kEye, kSpd, kClu, kFldBat, kMov, kLoc, kStu, kMen, kSta, kFldPit };

// Parallel to kFieldPositions: entry i names the rating of player.fielding[i]. Reordering one list
// alone would put ratings under another position's key.
constexpr std::array<const char*, 8> kFieldingKeys = {"fldC",  "fldB1", "fldB2", "fldB3",
                                                      "fldSs", "fldRf", "fldCf", "fldLf"};
/// From this league grade on, a club keeps a batting order for games with and without a designated hitter.
constexpr int kDualOrderGrade = 60;
/// The seasons with a club after which a player may retire as its franchise player.
constexpr int kGoalSeasons = 5;

/// A figure that follows one ability: `base + slope * ability`, for each hand if `split`.
struct Figure {
    // With `split` this is a stem: "R" and "L" are appended, and the bare key is not written.
    const char* key;
    Ability ability;
    // The figure at ability 0. A negative base acts as a threshold, because results below 0 are
    // cut off: "batSb" stays 0 up to speed 30 and reaches -330 + 11 * 60 = 330 at speed 60.
    double base;
    // Negative where a better ability means a smaller number, as in "batK".
    double slope;
    bool split;
};

// The rates are chosen so that the client's advanced abilities come out near the ability itself.
constexpr Figure kBatterFigures[] = {
    {"advCon", kCon, 0, 1, true},      {"advPow", kPow, 0, 1, true},       {"advEye", kEye, 0, 1, true},
    {"advPowGap", kPow, -3, 1, false}, {"advPowHr", kPow, 2, 1, false},    {"advSpdSb", kSpd, -2, 1, false},
    {"advSpdBr", kSpd, 1, 1, false},   {"batHit", kCon, -194, 5.55, true}, {"batSlg", kPow, -60, 3, true},
    {"batHr", kPow, -45, 1.1, true},   {"batBb", kEye, -120, 3.1, true},   {"batK", kEye, 450, -3.1, true},
    {"batClu", kClu, 0, 3, false},     {"batSba", kSpd, -330, 11, false},  {"batSb", kSpd, -330, 11, false},
    {"batBr", kSpd, -600, 20, false},
};
constexpr Figure kPitcherFigures[] = {
    {"advMov", kMov, 0, 1, true},
    {"advLoc", kLoc, 0, 1, true},
    {"advAllowHr", kLoc, -2, 1, true},
    {"advOslg", kStu, 0, 1, true},
    {"advFldHoldRunner", kFldPit, 0, 1, false},
    {"pitHit", kMov, 592, -3.7, true},
    {"pitBb", kLoc, 364, -3, true},
    {"pitHr", kLoc, 218, -1.8, true},
    {"pitSlg", kStu, 590, -4.3, true},
    {"pitK", kStu, 0, 2.7, true},
};

/// Position ratings run from 0 to 900 where abilities run from 30 to 100.
int positionRating(int ability) {
    // 0 is kept for a position he cannot play; a positive ability gives at least 1, so the two
    // stay apart. Multiplying before dividing keeps the precision of the integers: 65 gives 35 *
    // 900 / 70 = 450.
    return ability > 0 ? std::max(1, (ability - 30) * 900 / 70) : 0;
}

void addFigures(JSONNode& json, const PlayerInfo& player, std::span<const Figure> figures) {
    // "R" and "L" in the keys are the opponent's hand. A right-handed pitcher has the edge on
    // right-handed batters, a left-handed batter on right-handed pitchers; the other side gets the
    // same amount as a handicap.
    const int edgeOnRight = (player.isPitcher() ? !player.throwsLeft : player.batsLeft) ? 2 : -2;
    for (const Figure& figure : figures) {
        // The edge goes onto the ability, not the result, so a negative slope turns it into a
        // lower figure by itself. For a right-handed pitcher with kMov 80, "pitHitR" is 592 - 3.7
        // * 82 = 288.6, cut to 288, and "pitHitL" is 592 - 3.7 * 78 = 303.4, cut to 303.
        const auto value = [&](int edge) {
            return std::max(0,
                            static_cast<int>(figure.base + figure.slope * (player.abilities[figure.ability] + edge)));
        };
        if (figure.split) {
            json.set(std::string(figure.key) + "R", value(edgeOnRight));
            json.set(std::string(figure.key) + "L", value(-edgeOnRight));
        } else {
            json.set(figure.key, value(0));
        }
    }
}

// Both limits are inclusive, and goldenTime is a length, not a season number: with growthTime 3
// and goldenTime 4, seasons 1 to 3 are GROW, 4 to 7 GOLDEN and 8 onwards DECLINE.
const char* growthState(const PlayerInfo& player, int season) {
    return season <= player.growthTime                       ? "GROW"
           : season <= player.growthTime + player.goldenTime ? "GOLDEN"
                                                             : "DECLINE";
}

JSONNode growthHistoryJson(const PlayerInfo& player, const OwnedPlayer& owned) {
    JSONNode history = JSONNode::array();
    // Past seasons are computed back from the present overall at one point a season, whatever the
    // growth state: overall 70 in season 4 gives 67, 68 and 69. The current season is left out, so
    // a player in his first has an empty history.
    for (int season = 1; season < owned.totalSeasons; ++season) {
        history.push(object({{"seasonNo", season},
                             {"overall", owned.overall - (owned.totalSeasons - season)},
                             {"growState", growthState(player, season)}}));
    }
    return history;
}

JSONNode franchiseProgressJson(const OwnedPlayer& owned) {
    // Earlier seasons count as full ones, and just the current season uses real numbers: 50 plate
    // appearances in season 3 give 2 * 120 + 50 = 290 of 600. "pitIp" is counted in outs, and so
    // is its goal.
    constexpr int kPerSeason = 120;
    const int earlier = (owned.totalSeasons - 1) * kPerSeason;
    return object({{"currSeason", owned.totalSeasons},
                   {"goalSeason", kGoalSeasons},
                   {"batTba", earlier + owned.league.bat.plateAppearances()},
                   {"goalBatTba", kGoalSeasons * kPerSeason},
                   {"pitIp", earlier + owned.league.pit.outs},
                   {"goalPitIp", kGoalSeasons * kPerSeason}});
}

JSONNode orderJson(const std::array<int, 9>& order) {
    JSONNode json = object();
    for (std::size_t i = 0; i < order.size(); ++i) json.set(fmt::format("bat{}", i + 1), order[i]);
    return json;
}

// Read back from levelJson so that the roster and "lvInfo" cannot disagree about the same level.
int teamSpirit(const Club& club) {
    return levelJson(club.level)["bonusTeamSpirit"].asInt();
}

}  // namespace

std::string abilityKey(int ability) {
    std::string key = kAbilityNames[ability];
    // Lowering just the first letter keeps the inner capital of names such as "FldBat". The index
    // is not checked, so it must be below kAbilityCount.
    key[0] = static_cast<char>(std::tolower(key[0]));
    return key;
}

// The overall is a parameter because a player in a club can differ from his catalogue entry;
// playerJson passes the catalogue's value. A closer goes out with "playerPos" "RP" and
// "pitcherPos" "CP", a fielder with an empty "pitcherPos".
JSONNode simplePlayerJson(const PlayerInfo& player, int overall) {
    return object({{"playerId", player.id},
                   {"playerType", player.grade()},
                   {"name", player.name},
                   {"fullName", player.fullName},
                   {"imgPath", player.photo},
                   {"overall", overall},
                   {"teamCode", player.teamCode},
                   // To the roster's rules a closer is a reliever; only his slot sets him apart.
                   {"playerPos", player.position == "CP" ? "RP" : player.position},
                   {"pitcherPos", player.isPitcher() ? player.position : ""},
                   {"playerCategory", player.isPitcher() ? "PITCHER" : "FIELDER"},
                   {"throwHand", player.throwsLeft ? "L" : "R"},
                   {"battingHand", player.batsLeft ? "L" : "R"},
                   {"peakYear", player.peakYear}});
}

JSONNode playerJson(const PlayerInfo& player) {
    JSONNode json = simplePlayerJson(player, player.overall);
    // "startYear" is derived from the id, so it is the same in each answer: 2 to 8 years before
    // the peak year, or before 2026 for a player whose peakYear is 0. Id 20400001 leaves 6 when
    // divided by 7, which gives 2026 - 2 - 6 = 2018.
    json.merge(object({{"personId", player.id},
                       {"photoCode", std::to_string(player.id)},
                       {"cost", player.cost()},
                       {"pitchableYN", yesNo(player.isPitcher())},
                       {"potentialOverall", player.potential},
                       {"growthTime", player.growthTime},
                       {"baseGoldenTime", player.goldenTime},
                       {"pickYN", "Y"},
                       {"startYear", (player.peakYear > 0 ? player.peakYear : 2026) - 2 - player.id % 7},
                       {"pitcher", player.isPitcher()},
                       {"fldP", player.isPitcher() ? player.abilities[kFldPit] : 0},
                       {"advFldArmIf", player.abilities[kFldBat] + 2},
                       {"advFldArmOf", player.abilities[kFldBat] - 2}}));
    for (int i = 0; i < kAbilityCount; ++i) {
        json.set(abilityKey(i), player.abilities[i]);
        // The gap between potential and overall is added to each ability alike: overall 70 and
        // potential 78 turn an ability of 65 into 73.
        json.set(fmt::format("po{}", kAbilityNames[i]), player.abilities[i] + player.potential - player.overall);
    }
    // A pitcher's fielding array stays at zero in the catalogue, so these keys are present for him
    // too, with 0.
    for (std::size_t i = 0; i < kFieldingKeys.size(); ++i)
        json.set(kFieldingKeys[i], positionRating(player.fielding[i]));
    // The two tables have different lengths and so different types; naming the span on one side
    // gives the conditional a common type.
    addFigures(json, player, player.isPitcher() ? std::span<const Figure>(kPitcherFigures) : kBatterFigures);
    return json;
}

// "player" inside holds the catalogue's figures, while the outer members hold what this club has
// made of him. A reader of the JSON must not mix the two, as both levels have "overall" and
// "potentialOverall".
JSONNode teamPlayerJson(const World& world, const Club& club, const OwnedPlayer& owned) {
    const PlayerInfo& player = world.catalogue.player(owned.id);
    const int stars = club.starsOf(owned.id);
    // An empty slot becomes an empty object, without a look-up that would refuse the request.
    const auto mounted = [&](const std::string& code) {
        return code.empty() ? object() : skillJson(world.catalogue.skill(code));
    };
    // Stars are added to both overalls, and the potential is first raised to the overall he has
    // reached: potential 72, overall 75 and 2 stars give 77 for both. "nativeOverall" leaves the
    // stars out. Team spirit counts just for a player whose own teamCode is the club's.
    JSONNode json = object({{"player", playerJson(player)},
                            {"teamId", club.id},
                            {"playerId", owned.id},
                            {"tiredness", owned.tiredness},
                            {"injuryType", owned.injury},
                            {"feeling", owned.feeling},
                            {"showFeeling", owned.feeling},
                            {"overall", owned.overall + stars},
                            {"nativeOverall", owned.overall},
                            {"potentialOverall", std::max(player.potential, owned.overall) + stars},
                            {"spState", owned.rest},
                            {"contractCnt", owned.contracts},
                            {"contractServiceTime", owned.contractSeasons},
                            {"playSeason", owned.season},
                            {"totalPlaySeason", owned.totalSeasons},
                            {"faGetYN", yesNo(owned.wasFreeAgent)},
                            {"fchiseBuff", stars},
                            {"fchiseCnt", owned.totalSeasons},
                            {"fchiseSeason", kGoalSeasons},
                            {"fchiseStarInfo", franchiseProgressJson(owned)},
                            {"skill1", mounted(owned.skills[0])},
                            {"skill2", mounted(owned.skills[1])},
                            {"growHistories", growthHistoryJson(player, owned)},
                            {"growthTime", player.growthTime},
                            {"goldenTime", player.goldenTime},
                            {"growState", growthState(player, owned.totalSeasons)},
                            {"teamSpirit", player.teamCode == club.code ? teamSpirit(club) : 0}});
    for (int i = 0; i < kAbilityCount; ++i) {
        // Too few points to move his overall.
        const int randomBonus = stars > 0 && (owned.id + i) % 3 == 0 ? 1 : 0;
        json.set(fmt::format("fr{}", kAbilityNames[i]), randomBonus);
        // The bonus is already included here, and "fr" above just reports it: 60 with 3 from
        // training, 2 stars and the bonus point gives 66.
        json.set(abilityKey(i), player.abilities[i] + owned.training[i] + stars + randomBonus);
        // Only the last match's: experience falls when it is spent on a level.
        const int levelUps = owned.exp[i] < owned.previousExp[i] ? 1 : 0;
        // The prefix is followed by the capitalised name, giving "trCon" or "maxExpFldPit".
        // "upCnt" is a flag more than a count: experience going from 90 to 10 gives 1, and
        // unchanged experience gives 0.
        const std::pair<std::string, int> groups[] = {
            {"tr", owned.training[i]},         {"upCnt", levelUps},         {"dc", 0}, {"exp", owned.exp[i]},
            {"prevExp", owned.previousExp[i]}, {"maxExp", kAbilityLevelExp}};
        // The prefix is a std::string, so + joins the texts; two plain char pointers could not be
        // added.
        for (const auto& [prefix, value] : groups) json.set(prefix + kAbilityNames[i], value);
    }
    return json;
}

JSONNode skillJson(const SkillInfo& skill) {
    return object({{"skillCode", skill.code},
                   {"grade", skill.grade},
                   {"skillPlayerCat", skill.category},
                   {"skillPlayerPos", skill.position},
                   {"title", skill.title},
                   {"descr", skill.description},
                   {"imgPath", skill.image}});
}

// Refill items from Catalogue::item fit this form too, but their message is empty, so "msg" is as
// well.
JSONNode itemJson(const ItemInfo& item) {
    return object({{"itemAttrCode", item.code},
                   {"usePhase", "GAME"},
                   {"name", item.name},
                   {"descr", item.description},
                   {"msg", item.message},
                   {"imgPath", item.image}});
}

// Depends on the level alone, which lets teamJson preview the next one. The division drops the
// remainder: levels 1 to 4 give a team spirit of 1, level 5 gives 2, and level 7 gives 2 with a
// ticket bonus of 14.
JSONNode levelJson(int level) {
    return object({{"lv", level},
                   {"bonusTeamSpirit", 1 + level / 5},
                   {"bonusDraftPeriod", level},
                   {"bonusTicketPercent", 2 * level},
                   {"bonusBroadcastPercent", level}});
}

// League and division come from the catalogue by the club's code; name, country and level are the
// club's own.
JSONNode clubSummaryJson(const World& world, const Club& club) {
    const ClubInfo& info = world.catalogue.club(club.code);
    return object({{"teamId", club.id},
                   {"teamName", club.name},
                   {"teamCode", club.code},
                   {"leagueCode", info.league},
                   {"divisionCode", info.division},
                   {"country", club.country},
                   {"lv", club.level},
                   {"overall", club.overall()}});
}

JSONNode teamJson(const World& world, const Club& club) {
    const ClubInfo& info = world.catalogue.club(club.code);
    // "maxLv" is this flag, not a number. At the top "nextLvInfo" is an empty object, because no
    // further level exists to preview.
    const bool isTopLevel = club.level == Club::kMaxLevel;
    // "highOverall" takes the larger of the stored record and the present overall, so it cannot
    // fall below "overall" even if the record has not been raised yet.
    return clubSummaryJson(world, club)
        .merge(object({{"energy", club.energy.value},
                       {"maxEnergy", club.energy.maximum},
                       {"energyExtendTime", club.energy.extendedUntil},
                       {"energyRefillTime", club.energy.periodStart},
                       {"energyRefillPeriod", club.energy.periodSeconds},
                       {"ticket", club.tickets.value},
                       {"maxTicketCnt", club.tickets.maximum},
                       {"ticketExtendTime", club.tickets.extendedUntil},
                       {"ticketRefillTime", club.tickets.periodStart},
                       {"ticketRefillPeriod", club.tickets.periodSeconds},
                       {"ap", club.ap},
                       {"bp", club.bp},
                       {"cash", club.cash},
                       {"lp", club.lp},
                       {"highOverall", std::max(club.highestOverall, club.overall())},
                       {"lastDraftRefreshTime", club.lastDraftRefresh},
                       {"tutorialState", club.tutorialState},
                       {"tutorialCompleted", club.tutorialState == "COMPLETED"},
                       {"realTeam", object({{"leagueCode", info.league}, {"divisionCode", info.division}})},
                       {"exp", club.exp},
                       {"maxExp", club.expForNextLevel()},
                       {"level", club.level},
                       {"maxLv", isTopLevel},
                       {"lvUp", club.levelledUp},
                       {"lvInfo", levelJson(club.level)},
                       {"nextLvInfo", isTopLevel ? object() : levelJson(club.level + 1)},
                       {"leagueGrade", club.leagueGrade},
                       {"greeting", club.greeting}}));
}

JSONNode withTeam(World& world, JSONNode members) {
    // The caller's argument is complete before this body runs, which is what makes the club's
    // state up to date here. Calling teamJson beside the members at the call site would leave the
    // order of the two open.
    return members.set("team", teamJson(world, world.club()));
}

JSONNode teamSkillsJson(const World& world, const Club& club) {
    JSONNode list = JSONNode::array();
    for (const auto& [code, count] : club.skills) {
        // A skill can stay in the map with a count of 0; such entries are left out.
        if (count > 0) list.push(object({{"cnt", count}, {"skill", skillJson(world.catalogue.skill(code))}}));
    }
    return list;
}

JSONNode franchiseStarsJson(const Club& club) {
    return arrayOf(club.franchiseStars, [](const auto& entry) {
        return object({{"playerId", entry.first}, {"starCnt", entry.second}});
    });
}

// The box holds bare ids, so its players go out in the catalogue's form, without training, stars
// or records.
JSONNode playerBoxJson(const World& world, const Club& club) {
    return object(
        {{"teamPlayerBoxs", arrayOf(club.box, [&](int id) { return playerJson(world.catalogue.player(id)); })},
         {"teamPlayerBoxCnt", club.box.size()},
         {"playerBoxLimit", Club::kBoxLimit},
         {"rosterCnt", club.players.size()},
         {"rosterLimit", Club::kRosterLimit}});
}

JSONNode rosterJson(const World& world, const Club& club) {
    JSONNode slots = object();
    for (int slot = 0; slot < kSlotCount; ++slot) slots.set(kSlotKeys[slot], club.slots[slot]);
    // The member pointer picks the stat line, so league and ladder records share one loop and list
    // the players in the same order as "teamPlayers".
    const auto records = [&](StatLine OwnedPlayer::*line) {
        return arrayOf(club.players, [&](const OwnedPlayer& owned) { return recordsJson(owned.id, owned.*line); });
    };
    const auto teamPlayer = [&](const OwnedPlayer& owned) { return teamPlayerJson(world, club, owned); };
    // Both batting orders are sent even while "dualOrderOpen" is false. The box members are merged
    // in at the top level, beside "roster", and not nested.
    return object({{"teamId", club.id},
                   {"overall", club.overall()},
                   {"useDh", world.catalogue.club(club.code).league == "AL"},
                   {"dualOrderOpen", club.leagueGrade >= kDualOrderGrade},
                   {"nextSpNo", club.nextStarter},
                   {"teamSpirit", teamSpirit(club)},
                   {"roster", slots},
                   {"dhOrder", orderJson(club.dhOrder)},
                   {"noDhOrder", orderJson(club.noDhOrder)},
                   {"teamPlayers", arrayOf(club.players, teamPlayer)},
                   {"leagueStats", records(&OwnedPlayer::league)},
                   {"ladderStats", records(&OwnedPlayer::ladder)},
                   {"teamSkills", teamSkillsJson(world, club)}})
        .merge(playerBoxJson(world, club));
}

}  // namespace practice
