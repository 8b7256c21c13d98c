/*
 * Builds whole clubs out of the catalogue: a beginner's, an established user's and those of
 * opponents. Each starts as a slice of one league club's squad, may be given an invented past, and
 * then has its line-up arranged and its best overall noted. Whatever names players by slot or
 * batting order has to come after that arrangement. The invented values are drawn in sequence from
 * one generator, so a draw added or moved changes those after it.
 */
#include "practice/world/ClubFounding.h"

#include <algorithm>

#include "practice/world/World.h"

namespace practice {
namespace {

constexpr int kRegulars = Catalogue::kPlayersPerClub / 2;
// Repeated entries weight the draw: three of the eight are "NORMAL", two are "GOOD".
constexpr const char* kFeelings[] = {"BEST", "GOOD", "GOOD", "NORMAL", "NORMAL", "NORMAL", "BAD", "WORST"};
constexpr const char* kCountries[] = {"US", "US", "KR", "JP", "TW", "CA", "MX"};
constexpr const char* kClubAdjectives[] = {"Mighty", "Midnight", "Rusty", "Golden", "Lucky",  "Rowdy", "Flying",
                                           "Iron",   "Wild",     "Royal", "Uptown", "Atomic", "Dusty"};
// With 13 adjectives and 11 nouns the pairs repeat only after 143 ids; a change to either list
// must keep the lengths free of a common factor.
constexpr const char* kClubNouns[] = {"Sluggers", "Aces",    "Bunters",  "Curveballs", "Moonshots", "Gloves",
                                      "Rockets",  "Bandits", "Walruses", "Sliders",    "Dingers"};
constexpr const char* kGreetings[] = {"Play ball!", "Friendly matches welcome.", "Pitching wins pennants.",
                                      "Rebuilding, again.", "See you in October."};

/// A club with the players from `first` on of a league club's squad.
Club foundClub(const World& world, int id, const ClubInfo& info, int first, int count) {
    Club club{.id = id, .name = info.name, .code = info.code, .greeting = kGreetings[0]};
    // Both gauges start full, with their period beginning now.
    club.energy = {.value = 20, .maximum = 20, .extension = 10, .periodSeconds = 300, .periodStart = world.now()};
    club.tickets = {.value = 5, .maximum = 5, .extension = 5, .periodSeconds = 1800, .periodStart = world.now()};
    club.lastDraftRefresh = world.now();
    const auto squad =
        world.catalogue.playersWhere([&](const PlayerInfo& player) { return player.teamCode == info.code; });
    // The index is not checked, so the squad must hold at least `first + count` players.
    for (int i = first; i < first + count; ++i) club.sign(*squad[i]);
    return club;
}

/// Gives the players a past: seasons, growth, moods and this season's lines.
void season(Club& club, const World& world, Random& random) {
    for (OwnedPlayer& owned : club.players) {
        const PlayerInfo& player = world.catalogue.player(owned.id);
        owned.totalSeasons = random.between(1, 7);
        owned.contractSeasons = random.chance(0.5) ? 3 : 5;
        // The smaller value keeps the contract from being older than his time with the club: 2
        // seasons in all and a draw of 4 give season 2.
        owned.season = std::min(owned.totalSeasons, random.between(1, owned.contractSeasons));
        owned.feeling = random.pick(kFeelings);
        owned.tiredness = random.below(45);
        for (int i = 0; i < kAbilityCount; ++i) {
            owned.training[i] = random.below(3);
            // Both get the same draw, so no ability shows a gain over its previous experience yet.
            owned.previousExp[i] = owned.exp[i] = random.below(kAbilityLevelExp);
        }
        owned.overall += 1;
        // Each line gets a generator of its own, so the number of draws made inside it does not
        // shift the values of the next player.
        owned.league = inventedLine(player, kEstablishedGames, Random(random.next()));
        owned.ladder = inventedLine(player, kEstablishedGames / 2, Random(random.next()));
    }
}

/// An injured catcher, a first baseman without a contract, a platinum fielder on the bench who may retire, and a
/// franchise player in the box.
void addVeterans(Club& club, const World& world) {
    // The line-up must be arranged already, since slots 0 and 1 are read here. It is not arranged
    // again afterwards, so the injured catcher keeps his place.
    OwnedPlayer& catcher = club.player(club.slots[0]);
    catcher.injury = "HEAVY";
    catcher.tiredness = 64;
    OwnedPlayer& firstBaseman = club.player(club.slots[1]);
    // One season past the contract's length marks it as run out.
    firstBaseman.season = firstBaseman.contractSeasons + 1;

    // Players of the club's own team or already in the box are left out, so neither the signing
    // nor the box entry makes a duplicate.
    const auto stars = world.catalogue.playersWhere([&](const PlayerInfo& player) {
        return player.grade() == "P" && !player.isPitcher() && player.teamCode != club.code &&
               std::ranges::count(club.box, player.id) == 0;
    });
    // Signing can move the roster in memory, so the two references above must not be used from
    // here on. `at` throws if the catalogue has too few such players.
    club.sign(*stars.at(0)).totalSeasons = 15;
    club.box.push_back(stars.at(1)->id);
    club.franchiseStars[stars[1]->id] = 3;
}

Club ready(Club club, const World& world) {
    club.arrangeLineUp(world.catalogue);
    // Needs the line-up from the step before, because the overall is summed over the slots.
    club.highestOverall = club.overall();
    return club;
}

}  // namespace

Club newClub(const World& world, const ClubInfo& info) {
    // Starting at `kRegulars` skips the first half of the squad.
    Club club = foundClub(world, kUserClubId, info, kRegulars, kRegulars);
    // Replaces the default "COMPLETED", so that the tutorial runs from its first state.
    club.tutorialState = "TEAM_CREATED";
    club.ap = 10000;
    club.bp = 500;
    club.cash = 100;
    club.skills["CONTACT_HITTER_1"] = 1;
    for (const ItemInfo& item : world.catalogue.items) club.items[item.code] = 1;
    return ready(std::move(club), world);
}

Club establishedClub(const World& world) {
    Random random = world.randomFor("established");
    Club club = foundClub(world, kUserClubId, world.catalogue.club("HC"), 0, 30);
    season(club, world, random);
    club.level = 12;
    club.exp = 440;
    club.leagueGrade = 60;
    club.energy.value = 18;
    if (world.scenario.has("drained")) club.energy.value = club.tickets.value = 0;
    // With "broke", all four balances stay at their default of 0.
    if (!world.scenario.has("broke")) {
        club.ap = 48250;
        club.bp = 6400;
        club.cash = 320;
        club.lp = 12500;
    }
    // Stocks every second skill, so that the club has some codes and lacks others.
    for (std::size_t i = 0; i < world.catalogue.skills.size(); i += 2) {
        club.skills[world.catalogue.skills[i].code] = random.between(1, 3);
    }
    for (const ItemInfo& item : world.catalogue.items) club.items[item.code] = 3;

    auto strangers =
        world.catalogue.playersWhere([&](const PlayerInfo& player) { return player.teamCode != club.code; });
    random.shuffle(strangers);
    // The list holds each stranger once, so the first four after the shuffle are four different
    // players.
    for (int i = 0; i < 4; ++i) club.box.push_back(strangers[i]->id);

    club = ready(std::move(club), world);
    // `ready` has just filled the batting order and the starter's slot; before it these ids would
    // be 0 and `player` would refuse.
    club.player(club.dhOrder[0]).skills = {"SLUGGER_2", "CONTACT_HITTER_1"};
    club.player(club.starterId()).skills[0] = "FIREBALLER_3";
    club.franchiseStars = {{club.dhOrder[0], 2}, {club.starterId(), 1}};
    if (world.scenario.has("veterans")) addVeterans(club, world);
    // Counted again because the stars came after `ready`: 2 for the batter and 1 for the starter
    // add 3. The boxed veteran's stars add nothing, as he is in no slot.
    club.highestOverall = club.overall();
    return club;
}

Club otherClub(const World& world, int teamId) {
    const std::vector<ClubInfo>& clubs = world.catalogue.clubs;
    const bool isUser = teamId >= kFirstOtherUserId;
    // An id below the first league club turns into a huge unsigned number, so the one comparison
    // below catches ids on both sides of the range.
    const std::size_t leagueIndex = int64_t{teamId} - kFirstLeagueClubId;
    if (!isUser && leagueIndex >= clubs.size()) throw Refusal{"NOT_EXIST_TEAM"};

    Random random = world.randomFor("club", teamId);
    const ClubInfo& info = isUser ? random.pick(clubs) : clubs[leagueIndex];
    // Any run of a squad's first half length holds every position; a later start makes a weaker club.
    Club club = foundClub(world, teamId, info, isUser ? random.below(kRegulars / 2) : 0, kRegulars + 5);
    season(club, world, random);
    club.level = random.between(4, 30);
    club.leagueGrade = 10 * random.between(3, 7);
    // Stays within the five starters' slots, as `starterId` adds it to the first of them.
    club.nextStarter = random.below(5);
    if (isUser) {
        // The two lists' lengths have no common factor, so neighbouring ids never share a name.
        club.name = std::string(kClubAdjectives[teamId % std::size(kClubAdjectives)]) + " " +
                    kClubNouns[teamId % std::size(kClubNouns)];
        club.country = random.pick(kCountries);
        club.greeting = random.pick(kGreetings);
    }
    return ready(std::move(club), world);
}

}  // namespace practice
