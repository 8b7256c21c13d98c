/*
 * Plays a match of the user's club and enters what follows from it. `sidesOf` turns a pairing into
 * the two sides, which serve both the preview and the match itself. `playMatch` then checks the
 * line-up, takes the price, has the match written and reported, and after that updates players,
 * manager, tallies and reward. That order matters, because the report counts on from the records
 * as they were before the match. The kind of match decides what it costs and what it leaves
 * behind: league matches alone bring growth, tiredness and dropped items.
 */
#include "practice/world/MatchDay.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "practice/world/Answers.h"
#include "practice/world/Managers.h"
#include "practice/world/MatchReport.h"
#include "practice/world/Reward.h"
#include "practice/world/Season.h"
#include "practice/world/SeasonLeaders.h"

namespace practice {
namespace {

using Kind = Pairing::Kind;

constexpr int kRotationSize = kFirstRelieverSlot - kFirstStarterSlot;
// The first half of the abilities belongs to fielders and the second to pitchers; `grow` trains
// one half.
constexpr int kHalfOfAbilities = kAbilityCount / 2;
/// A player's overall rises with every so many points of his abilities.
constexpr int kPointsPerOverall = 2;
constexpr int kTirednessPerMatch = 2;
constexpr int kFullTiredness = 100;
constexpr double kDropChance = 0.25;

// What sets one kind of match apart. `tally` is the prefix of its counters, as in "league.played".
// The rows below are found by the enum's value, so they must keep its order.
struct KindInfo {
    const char* gameType;
    const char* tally;
    Reward win;
    Reward loss;
};

/// By `Kind`.
const KindInfo kKinds[] = {
    {"LEAGUE", "league", {.ap = 1200, .exp = 30}, {.ap = 600, .exp = 15}},
    {"LADDER", "ladder", {.ap = 400, .bp = 30, .exp = 20}, {.ap = 200, .bp = 10, .exp = 10}},
    {"FRIEND", "friend", {.ap = 200}, {.ap = 100}},
};

struct BoostPrice {
    const char* currency;
    int amount;
};

/// In the order of the catalogue's items; a boost's id is its place, counting from 1.
constexpr BoostPrice kBoostPrices[] = {{"AP", 300}, {"AP", 500}, {"CASH", 2}};

constexpr const char* kTips[] = {
    "A starting pitcher needs four games of rest.",
    "Players who take the field gain experience in every match.",
    "Fielders out of position make more errors.",
    "Players from your own club's city share its team spirit.",
    "A boost lasts for one match. Save them for the close races.",
};

match::Side userSideOf(const Pairing& pairing) {
    return pairing.isAtHome ? match::kHome : match::kAway;
}

// Builds the sides as away and home, the order in which they are indexed by `match::Side`. The
// season lines are read at the time of the call, so a call after the match has been entered would
// already include it.
MatchSides sidesOf(World& world, const Pairing& pairing, const std::vector<std::string>& boostCodes = {}) {
    const Club& club = world.club();
    const Club& opponent = world.clubById(pairing.opponentId);
    // The home club's league decides for both sides whether a designated hitter bats.
    const bool usesDh = world.catalogue.club((pairing.isAtHome ? club : opponent).code).league == "AL";
    const auto recordsOf = [&](const Club& of) {
        std::map<int, StatLine> lines;
        for (const OwnedPlayer& owned : of.players) {
            lines[owned.id] = pairing.kind == Kind::Ladder ? owned.ladder : seasonLine(world, of, owned);
        }
        return lines;
    };
    const MatchSide own{club, club.starterId(), usesDh, recordsOf(club), boostCodes};
    // Moves the opponent's rotation on without changing the saved club. In a rotation of five, a
    // next starter of 3 and a turn of 4 give 7 % 5 = 2, the third starter.
    const int turn = (opponent.nextStarter + pairing.opponentTurn) % kRotationSize;
    const MatchSide other{opponent, opponent.slots[kFirstStarterSlot + turn], usesDh, recordsOf(opponent)};
    return pairing.isAtHome ? MatchSides{other, own} : MatchSides{own, other};
}

JSONNode starterJson(const World& world, const MatchSide& side) {
    const OwnedPlayer& owned = side.club.player(side.starterId);
    const JSONNode teamPlayer = teamPlayerJson(world, side.club, owned);
    // The place in the rotation counts from 0, so the pitcher in the first starter's slot gets 0.
    const auto turn = std::ranges::find(side.club.slots, owned.id) - side.club.slots.begin() - kFirstStarterSlot;
    return gamePlayerJson(world, side.club, owned.id)
        .merge(object({{"spNo", turn},
                       {"skill1", teamPlayer["skill1"]},
                       {"skill2", teamPlayer["skill2"]},
                       {"fchiseBuff", teamPlayer["fchiseBuff"]},
                       {"fchiseRegCnt", teamPlayer["fchiseCnt"]}}));
}

JSONNode boostsJson(const World& world) {
    JSONNode list = JSONNode::array();
    for (const auto& [currency, amount] : kBoostPrices) {
        // Before the push, the list's size is the index of the current item, and one more is the
        // id that `payFor` expects back.
        list.push(itemJson(world.catalogue.items[list.size()])
                      .merge(object({{"itemId", list.size() + 1}, {"paymentType", currency}, {"payment", amount}})));
    }
    return list;
}

/// Takes all that the match costs, or nothing. Gives the codes of the boosts bought.
std::vector<std::string> payFor(World& world, Kind kind, const std::string& itemIds) {
    checkAdmission(world, kind, true);
    // All costs are taken from a copy, which replaces the club at the end. A refusal halfway, say
    // at the second boost, therefore leaves energy, tickets and money as they were.
    Club paid = world.club();
    paid.energy.value -= kind == Kind::League;
    paid.tickets.value -= kind == Kind::Ladder;
    const std::vector<std::string> wanted = pennant::split(itemIds, ',');
    // The first match is a lesson in boosts, and they are on the house.
    const bool isFree = paid.tutorialState != "COMPLETED";
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < std::size(kBoostPrices); ++i) {
        // Goes through the boosts on sale rather than the ids asked for: "2,2" buys the second
        // boost once, and an id outside the list is ignored.
        if (std::ranges::count(wanted, std::to_string(i + 1)) == 0) continue;
        if (!isFree) paid.pay(kBoostPrices[i].currency, kBoostPrices[i].amount);
        codes.push_back(world.catalogue.items[i].code);
    }
    world.club() = std::move(paid);
    return codes;
}

match::Wish wishFor(World& world, match::Side userSide, const std::string& forceWin) {
    const Scenario& scenario = world.scenario;
    match::Wish wish{.extraInnings = scenario.has("extra-innings"), .walkOff = scenario.has("walk-off")};
    const bool isFirstMatch = world.club().tutorialState != "COMPLETED";
    // The request goes before the scenario: "false" loses even with "+win", and "true" wins even
    // with "+lose". A first match is won unless the request or "+lose" says otherwise. If nothing
    // applies, the winner is left unset.
    if (forceWin == "false" || (forceWin.empty() && scenario.has("lose"))) {
        wish.winner = userSide == match::kHome ? match::kAway : match::kHome;
    } else if (forceWin == "true" || scenario.has("win") || isFirstMatch) {
        wish.winner = userSide;
    }
    return wish;
}

/// Gives a player his experience, and the entry of "playerLvUps" if it raised an ability.
JSONNode grow(World& world, OwnedPlayer& owned, Random& random) {
    const PlayerInfo& player = world.catalogue.player(owned.id);
    // The average gain per ability, roughly, as each draw below runs up to twice this number. With
    // "growth" it is three quarters of a level, so many abilities rise in a single match.
    const int gain = world.scenario.has("growth") ? kAbilityLevelExp * 3 / 4 : world.scenario.has("no-growth") ? 0 : 4;
    const int before = owned.overall;
    const int first = player.isPitcher() ? kHalfOfAbilities : 0;
    JSONNode ups = object();
    // Kept before anything is added, so the experience from before the match can be compared with
    // the new one.
    owned.previousExp = owned.exp;
    // A player whose overall has reached his potential gains nothing more, and the loop ends as
    // soon as a rise takes him there.
    for (int ability = first; ability < first + kHalfOfAbilities && owned.overall < player.potential; ++ability) {
        owned.exp[ability] += random.below(2 * gain);
        if (owned.exp[ability] < kAbilityLevelExp) continue;
        // What exceeds the level is carried over to the next one.
        owned.exp[ability] %= kAbilityLevelExp;
        // The overall rises when an ability's training reaches an odd number: from 0 to 1 and from
        // 2 to 3, but not from 1 to 2. Comparing with `before` limits it to one point a match,
        // even if several abilities get there together.
        if (++owned.training[ability] % kPointsPerOverall == 1 && owned.overall == before) ++owned.overall;
        ups.set(abilityKey(ability) + "Up", true);
    }
    // An empty node tells `playMatch` that there is nothing to list; the experience has been added
    // all the same.
    if (ups.empty()) return {};
    world.tally("player.grew");
    return ups.merge(object({{"playerId", owned.id},
                             {"cost", player.cost()},
                             {"prevNativeOverall", before},
                             {"nativeOverall", owned.overall},
                             {"player", gamePlayerJson(world, world.club(), owned.id)}}));
}

/// Who played tires, who sat recovers, and the rotation moves on.
void tire(Club& club, const std::map<int, StatLine>& lines) {
    for (OwnedPlayer& owned : club.players) {
        const int change = lines.contains(owned.id) ? kTirednessPerMatch : -kTirednessPerMatch;
        owned.tiredness = std::clamp(owned.tiredness + change, 0, kFullTiredness);
        // With a rotation of five, the starter needs 4 matches of rest, and each later league
        // match takes one off. The rotation moves on after the loop, which still asks for the
        // starter of the match just played.
        owned.rest = owned.id == club.starterId() ? kRotationSize - 1 : std::max(0, owned.rest - 1);
    }
    club.nextStarter = (club.nextStarter + 1) % kRotationSize;
}

JSONNode grantReward(World& world, Kind kind, bool isWon, Random& random) {
    Reward reward = isWon ? kKinds[static_cast<int>(kind)].win : kKinds[static_cast<int>(kind)].loss;
    const bool isGenerous = world.scenario.has("growth");
    // Adds what is missing to the next level on top of the usual reward. If 100 are needed and the
    // club has 70, a league win brings 30 + 30 = 60.
    if (world.scenario.has("level-up")) reward.exp += world.club().expForNextLevel() - world.club().exp;
    if (kind == Kind::League && isWon) {
        // Energy and ticket are drawn separately, so a win may bring both, one or neither. With
        // "growth" both are certain and no random number is used up.
        reward.energy = isGenerous || random.chance(kDropChance);
        reward.ticket = isGenerous || random.chance(kDropChance);
    }
    JSONNode drops = JSONNode::array();
    for (const auto& [name, amount] : {std::pair{"energy", reward.energy}, {"ticket", reward.ticket}}) {
        if (amount == 0) continue;
        const JSONNode item = object({{"itemAttrCode", name},
                                      {"name", name},
                                      {"imgPath", fmt::format("server/common/images_v2/item/drop_{}.png", name)}});
        drops.push(object({{"itemAttr", item}, {"amount", amount}, {"dropItem", true}}));
    }
    JSONNode json = grant(world, reward);
    return drops.empty() ? json : json.set("rewardItemBundle", object({{"rewardItems", drops}}));
}

void tallyMatch(World& world, const KindInfo& kind, bool isWon, const StatLine& total) {
    // Each match counts twice, once for matches of all kinds and once for its own kind. A loss
    // adds 0 to the "won" counters.
    for (const char* topic : {"match", kind.tally}) {
        world.tally(fmt::format("{}.played", topic));
        world.tally(fmt::format("{}.won", topic), isWon);
    }
    world.tally("match.hits", total.bat.hits);
    world.tally("match.homeRuns", total.bat.homeRuns);
    world.tally("match.runs", total.bat.runs);
    world.tally("match.steals", total.bat.steals);
    world.tally("match.strikeouts", total.pit.strikeouts);
}

}  // namespace

void checkAdmission(World& world, Kind kind, bool despiteInjuries) {
    const Club& club = world.club();
    // Energy and tickets are checked before injuries, so a club that lacks both a ticket and a
    // healthy line-up hears about the ticket first. Friend matches need neither energy nor ticket.
    if (kind == Kind::League && club.energy.value < 1) {
        throw Refusal{"NOT_ENOUGH_ENERGY", world.complete("refill.energy", withTeam(world))};
    }
    if (kind == Kind::Ladder && club.tickets.value < 1) {
        throw Refusal{"NOT_ENOUGH_TICKET", world.complete("refill.ticket", withTeam(world))};
    }
    const auto playsHurt = [&](const OwnedPlayer& owned) {
        // An injured player on the bench does not stop the match.
        return owned.injury != "NONE" && club.isInLineUp(owned.id);
    };
    if (!despiteInjuries && std::ranges::any_of(club.players, playsHurt)) throw Refusal{"EXIST_INJURY_PLAYER"};
}

JSONNode gameInfoJson(World& world, const Pairing& pairing) {
    const auto [away, home] = sidesOf(world, pairing);
    return object({{"awayTeam", clubSummaryJson(world, away.club)},
                   {"homeTeam", clubSummaryJson(world, home.club)},
                   {"teamBoostingItems", boostsJson(world)},
                   {"awayDivisionRank", 0},
                   {"homeDivisionRank", 0},
                   {"awayStartingPitcher", starterJson(world, away)},
                   {"homeStartingPitcher", starterJson(world, home)}});
}

PlayedMatch playMatch(World& world, const Pairing& pairing, const Request& request) {
    const KindInfo& kind = kKinds[static_cast<int>(pairing.kind)];
    const match::Side userSide = userSideOf(pairing);
    // An unknown opponent or a gap in the line-up is refused before anything is paid.
    lineupOf(world, sidesOf(world, pairing)[userSide]);
    // The payment is an argument, so it is complete before `sidesOf` reads the club.
    const MatchSides sides = sidesOf(world, pairing, payFor(world, pairing.kind, request.text("itemIds")));

    // One generator serves the match's seed, the growth and the drops, in this order. An extra
    // draw in between changes all that follows it.
    Random random = world.draw();
    const match::Match match =
        match::writeMatch(random.next(), lineupOf(world, sides[match::kAway]), lineupOf(world, sides[match::kHome]),
                          wishFor(world, userSide, request.text("forceWin")));
    // The report is written before any line is entered, because it adds this match to the season's
    // counts itself. Entering the lines first would count a double or home run twice.
    PlayedMatch played{matchReportJson(world, sides, match), match.clubs[userSide].runs,
                       match.clubs[1 - userSide].runs};

    Club& club = world.club();
    // Taken between payment and records, so that the answer to the play request does not give the
    // result away.
    played.teamAtFirstPitch = teamJson(world, club);
    const std::map<int, StatLine> lines = statLinesOf(match, userSide);
    StatLine total;
    JSONNode levelUps = JSONNode::array();
    // These are the lines of the user's side alone. Ladder matches add to the ladder records and
    // league matches to the league's; a friend match leaves the players as they were but still
    // feeds the tallied totals.
    for (const auto& [playerId, line] : lines) {
        total += line;
        OwnedPlayer& owned = club.player(playerId);
        if (pairing.kind == Kind::Ladder) owned.ladder += line;
        if (pairing.kind != Kind::League) continue;
        owned.league += line;
        if (const JSONNode grown = grow(world, owned, random); grown.isPresent()) levelUps.push(grown);
    }
    if (pairing.kind == Kind::League) tire(club, lines);
    if (pairing.kind != Kind::Friend)
        world.state<TeamManager>().recordMatch(played.isWon(), pairing.kind == Kind::Ladder);
    tallyMatch(world, kind, played.isWon(), total);
    world.tally("boost.used", static_cast<int>(sides[userSide].boostCodes.size()));

    const JSONNode reward = grantReward(world, pairing.kind, played.isWon(), random);
    played.gameResult.merge(object({{"gameType", kind.gameType},
                                    {"winStatus", played.isWon() ? "WIN" : "LOSE"},
                                    {"rewardForHome", pairing.isAtHome ? reward : object()},
                                    {"rewardForAway", pairing.isAtHome ? object() : reward},
                                    {"playerLvUps", levelUps}}));
    return played;
}

JSONNode matchStartedJson(World& world, const PlayedMatch& played) {
    // `playMatch` has already counted this match. After the seventh, 7 % 5 = 2 picks the third
    // tip.
    return object({{"checkDelay", kCheckDelay},
                   {"gameTip", kTips[world.tallyOf("match.played") % std::size(kTips)]},
                   {"team", played.teamAtFirstPitch}});
}

}  // namespace practice
