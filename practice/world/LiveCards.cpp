/*
 * Turns players into Live cards, deals them out and describes them as JSON. A card is stored as
 * one number made of player and grade: LiveCard::id() packs it and liveCard() unpacks it, so the
 * two must change together. Starter offers and special cards come from player lists shuffled by a
 * fixed topic, which makes them the same at each call. LiveCollection::start() builds on both, and
 * openLivePack() adds new copies to the same collection.
 */
#include "practice/world/LiveCards.h"

#include <algorithm>
#include <set>

namespace practice {
namespace {

// A letter's place in this string is part of the saved card ids, so reordering it would change
// which cards they mean.
constexpr std::string_view kSpecialLetters = "MPRA";
// These slot numbers follow the order of kLiveSlotKeys: 0 to 7 are fielders, 8 is "dh", 9 and 10
// are starters and 11 to 13 relievers.
constexpr int kLiveDhSlot = 8;
constexpr int kFirstLiveRelieverSlot = 11;

// An unknown grade gives 4, one past the end, so callers must pass one of kLiveGrades.
int gradeIndex(const std::string& grade) {
    return static_cast<int>(std::ranges::find(kLiveGrades, grade) - kLiveGrades.begin());
}

std::vector<const PlayerInfo*> shuffledPlayers(World& world, const std::string& topic) {
    // This is a copy, so shuffling and removing players leaves the league's own list as it was.
    std::vector<const PlayerInfo*> players = livePlayers(world);
    world.randomFor(topic).shuffle(players);
    return players;
}

/// Takes the first player who passes the test out of the list, or else the first of all.
const PlayerInfo* takeFirst(std::vector<const PlayerInfo*>& players, auto wanted) {
    auto found = std::ranges::find_if(players, [&](const PlayerInfo* player) { return wanted(*player); });
    if (found == players.end()) found = players.begin();
    const PlayerInfo* player = *found;
    players.erase(found);
    return player;
}

int drawGrade(Random& random) {
    const int roll = random.below(100);
    // Each threshold passed adds one grade: a roll of 90 passes 62 and 86 and gives 2, which is
    // "G". The chances are 62, 24, 10 and 4 percent.
    return (roll >= 62) + (roll >= 86) + (roll >= 96);
}

}  // namespace

// The last two digits name the grade: 0 to 3, or a special's letter and month.
int64_t LiveCard::id() const {
    // Adding 1 to the letter's place keeps specials at 10 and above, clear of the plain grades.
    // "A6" gives 4 * 10 + 6 = 46, so player 123 has card 12346. The month must be a single digit.
    const int code =
        isSpecial() ? static_cast<int>(kSpecialLetters.find(grade[0]) + 1) * 10 + (grade[1] - '0') : gradeIndex(grade);
    return player->id * 100LL + code;
}

int LiveCard::multiplier() const {
    constexpr int kByGrade[] = {100, 120, 150, 200};
    return isSpecial() ? 180 : kByGrade[gradeIndex(grade)];
}

LiveCard liveCard(World& world, int64_t cardId) {
    const PlayerInfo& player = livePlayer(world, static_cast<int>(cardId / 100));
    const auto code = static_cast<size_t>(cardId % 100);
    if (code < kLiveGrades.size()) return {&player, kLiveGrades[code]};
    // Codes 4 to 9 and those from 50 up name no grade.
    if (code < 10 || code / 10 > kSpecialLetters.size()) throw Refusal{"NOT_EXIST_PLAYER"};
    return {&player, kSpecialLetters[code / 10 - 1] + std::to_string(code % 10)};
}

// No player appears twice within a category, since each one taken leaves the list. A monthly
// category gives fifteen cards, three for each month.
std::vector<LiveCard> specialCards(World& world, const std::string& category) {
    auto players = shuffledPlayers(world, "live." + category);
    std::vector<LiveCard> cards;
    if (category == "ALLSTAR") {
        for (int slot = 0; slot < kLiveSlotCount; ++slot) {
            const auto isStar = [slot](const PlayerInfo& p) { return fitsLiveSlot(p, slot) && p.cost() >= 6; };
            cards.push_back({takeFirst(players, isStar), "A6"});
        }
        return cards;
    }
    std::erase_if(players, [&](auto* p) { return category != "MONTH_" + world.catalogue.club(p->teamCode).league; });
    // A category that matches no club's league ends here, because takeFirst() needs at least one
    // player.
    if (players.empty()) return cards;
    for (const std::string month : {"5", "6", "7", "8", "9"}) {
        cards.push_back({takeFirst(players, [](auto& p) { return !p.isPitcher() && p.cost() >= 6; }), "M" + month});
        cards.push_back({takeFirst(players, [](auto& p) { return p.isPitcher() && p.cost() >= 6; }), "P" + month});
        cards.push_back({takeFirst(players, [](auto& p) { return p.cost() <= 5; }), "R" + month});
    }
    return cards;
}

bool fitsLiveSlot(const PlayerInfo& player, int slot) {
    constexpr const char* kPositions[] = {"C", "B1", "B2", "B3", "SS", "LF", "CF", "RF"};
    if (slot < kLiveDhSlot) return player.position == kPositions[slot];
    // The "dh" slot takes anyone who is not a pitcher, and the slots after it take any pitcher,
    // starter or reliever.
    return player.isPitcher() == (slot > kLiveDhSlot);
}

void LiveCollection::start(World& world) {
    // The roster stays all zeros here, which hasRoster() reads as not yet drafted.
    if (!world.scenario.isEstablished() || world.scenario.has("no-cards")) return;
    Random random = world.randomFor("live.collection");
    const auto candidates = starterCandidates(world);
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        // The formula mixes the grades in a fixed way: slots 0 to 3 give 0, 3, 2 and 2, or "B",
        // "P", "G" and "G".
        roster[slot] = LiveCard{candidates[slot][0].player, kLiveGrades[slot * 3 % 7 % 4]}.id();
        copies[roster[slot]] = 1;
        // A slot whose roster card is itself "B" ends up with two copies of it.
        ++copies[LiveCard{candidates[slot][0].player, "B"}.id()];
    }
    for (const PlayerInfo* player : livePlayers(world)) {
        const bool isFavourite = player->teamCode == world.club().code;
        if (!random.chance(isFavourite ? 0.85 : 0.3)) continue;
        copies[LiveCard{player, "B"}.id()] += random.between(1, isFavourite ? 7 : 4);
        ++copies[LiveCard{player, kLiveGrades[drawGrade(random)]}.id()];
    }
    for (const char* category : kLiveSpecialCategories) {
        for (const LiveCard& card : specialCards(world, category)) {
            if (random.chance(0.45)) copies[card.id()] = 1;
        }
    }
}

LiveCollection& liveCollection(World& world) {
    // Called for its refusal alone, so that a user without a club hears of that before the missing
    // roster.
    world.club();
    LiveCollection& collection = world.state<LiveCollection>();
    if (!collection.hasRoster()) throw Refusal{"NOT_CREATE_LIVE_TEAM_ROSTER"};
    return collection;
}

std::array<std::array<LiveCard, 2>, kLiveSlotCount> starterCandidates(World& world) {
    auto players = shuffledPlayers(world, "live.starterPack");
    std::array<std::array<LiveCard, 2>, kLiveSlotCount> candidates;
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        const auto suits = [slot](const PlayerInfo& player) {
            const bool startsGames = slot > kLiveDhSlot && slot < kFirstLiveRelieverSlot;
            // Unlike fitsLiveSlot(), this tells starters from relievers. With caps of 6 and 5 on
            // alternate slots, a suitable roster costs at most 7 * 6 + 7 * 5 = 77, within
            // kLiveMaxCost. takeFirst() ignores the cap when nobody suits.
            return fitsLiveSlot(player, slot) && (player.position == "SP") == startsGames &&
                   player.cost() <= (slot % 2 == 0 ? 6 : 5);
        };
        for (LiveCard& card : candidates[slot]) card = {takeFirst(players, suits), "B"};
    }
    return candidates;
}

// Copies go straight into the collection without liveCollection(), so no roster is required. If
// `wanted` leaves no players, the pack is empty.
JSONNode openLivePack(World& world, int count, int floor, const std::function<bool(const PlayerInfo&)>& wanted) {
    Random random = world.draw();
    std::vector<const PlayerInfo*> players = livePlayers(world);
    if (wanted) std::erase_if(players, [&](const PlayerInfo* player) { return !wanted(*player); });
    JSONNode cards = JSONNode::array();
    for (int i = 0; i < count && !players.empty(); ++i) {
        // The floor applies to the last card and can only raise its drawn grade.
        LiveCard card{random.pick(players), kLiveGrades[std::max(drawGrade(random), i == count - 1 ? floor : 0)]};
        // Specials are drawn from the whole league, so a pack limited by `wanted` leaves them out.
        if (!wanted && random.chance(0.05)) {
            const std::vector<LiveCard> specials = specialCards(world, random.pick(kLiveSpecialCategories));
            card = random.pick(specials);
        }
        ++world.state<LiveCollection>().copies[card.id()];
        cards.push(obtainedCardJson(card));
    }
    return object({{"playerGets", cards}});
}

JSONNode kdxPlayerJson(const PlayerInfo& player) {
    const size_t space = player.fullName.find(' ');
    // In a name without a space, find() gives npos and npos + 1 wraps to 0, so first and last name
    // both become the whole name.
    const std::string lastName = player.fullName.substr(space + 1);
    const JSONNode person =
        object({{"firstName", player.fullName.substr(0, space)}, {"lastName", lastName}, {"name", player.name}});
    return object({{"kdxPlayerId", player.id},
                   {"personId", player.id},
                   {"cost", player.cost()},
                   {"uniformNumber", 1 + player.id * 37 % 79},
                   {"lastName", lastName},
                   {"playerPos", livePosition(player)},
                   {"teamCode", player.teamCode},
                   {"spYN", yesNo(player.position == "SP")},
                   {"person", person},
                   {"imgPath", player.photo}});
}

JSONNode liveCardJson(const LiveCard& card) {
    return object({{"playerId", card.id()},
                   {"kdxPlayerId", card.player->id},
                   {"personId", card.player->id},
                   {"multiplyPercent", nullptr},
                   {"defaultMultiplyPercent", card.multiplier()},
                   {"multiplyStartDateId", nullptr},
                   {"multiplyEndDateId", nullptr},
                   {"playerType", card.grade},
                   {"imgPath", card.player->photo},
                   {"kdxPlayer", kdxPlayerJson(*card.player)}});
}

JSONNode obtainedCardJson(const LiveCard& card) {
    return object({{"player", liveCardJson(card)}, {"kdxPlayer", kdxPlayerJson(*card.player)}});
}

JSONNode cardListJson(const std::vector<LiveCard>& cards) {
    std::set<int> listed;
    JSONNode players = JSONNode::array();
    for (const LiveCard& card : cards) {
        // "players" has an entry for every card, but "kdxPlayers" has one per player.
        if (listed.insert(card.player->id).second) players.push(kdxPlayerJson(*card.player));
    }
    return object({{"players", arrayOf(cards, liveCardJson)}, {"kdxPlayers", players}});
}

JSONNode lineUpJson(const LiveLineUp& lineUp) {
    JSONNode json = object();
    for (int slot = 0; slot < kLiveSlotCount; ++slot) json.set(kLiveSlotKeys[slot], lineUp[slot]);
    return json;
}

// Empty slots are skipped, so a position in the result is not a slot number.
std::vector<LiveCard> cardsOf(World& world, const LiveLineUp& lineUp) {
    std::vector<LiveCard> cards;
    for (const int64_t cardId : lineUp) {
        if (cardId != 0) cards.push_back(liveCard(world, cardId));
    }
    return cards;
}

LiveLineUp lineUpOf(const Request& request) {
    LiveLineUp lineUp;
    std::ranges::transform(kLiveSlotKeys, lineUp.begin(), [&](const char* key) { return request.number64(key); });
    return lineUp;
}

}  // namespace practice
