/*
 * Shows which live cards the user owns, sorted into pockets by club and by special category, and
 * trades copies of a card for a better grade. The reading routes build a list of cards first and
 * then look up how many copies the live collection holds of each. The upgrade changes that same
 * collection and the club's lp, and answers with the new counts.
 */
#include <algorithm>

#include "practice/world/LiveCards.h"

namespace practice {
namespace {

// Spends this many copies of a card, plus lp, on one copy of the same player's card in the next
// grade.
struct UpgradeStep {
    const char* grade;
    const char* nextGrade;
    int copies;
    int lp;
};
// "P" starts no step, so a card of that grade cannot be upgraded.
constexpr std::array<UpgradeStep, 3> kUpgrades = {{{"B", "S", 3, 300}, {"S", "G", 3, 1000}, {"G", "P", 2, 3000}}};

int copiesOf(World& world, const LiveCard& card) {
    const auto& copies = liveCollection(world).copies;
    // Looks before reading, so asking about a card never adds an entry with a count of zero.
    return copies.contains(card.id()) ? copies.at(card.id()) : 0;
}

/// Of each player the cards that the user owns, or else his plainest.
std::vector<LiveCard> clubCards(World& world, const std::string& teamCode) {
    std::vector<LiveCard> cards;
    for (const PlayerInfo* player : livePlayers(world)) {
        if (player->teamCode != teamCode) continue;
        const size_t before = cards.size();
        for (const char* grade : kLiveGrades) {
            if (copiesOf(world, {player, grade}) > 0) cards.push_back({player, grade});
        }
        // Nothing was added for this player, so one card he is not owned in keeps his place in the
        // binder.
        if (cards.size() == before) cards.push_back({player, kLiveGrades[0]});
    }
    return cards;
}

JSONNode teamPlayerJson(World& world, const LiveCard& card) {
    return object({{"playerId", card.id()}, {"cnt", copiesOf(world, card)}, {"player", liveCardJson(card)}});
}

/// Counts pockets: a club has one for each player, a special category one for each card.
JSONNode countsJson(World& world, const std::vector<LiveCard>& cards) {
    std::map<int64_t, bool> pockets;
    // Ordinary cards share a key per player, and a later card overwrites an earlier one. That
    // works for clubCards, which lists a player either with owned cards only or with a single
    // unowned one. A player owned in both "B" and "S" thus fills one pocket, not two.
    for (const LiveCard& card : cards)
        pockets[card.isSpecial() ? card.id() : card.player->id] = copiesOf(world, card) > 0;
    const auto filled = std::ranges::count_if(pockets, [](const auto& pocket) { return pocket.second; });
    return object({{"cnt", static_cast<int>(filled)}, {"totalCnt", static_cast<int>(pockets.size())}});
}

JSONNode overview(World& world, const Request&) {
    JSONNode teams = JSONNode::array();
    // The fixed order of leagues and divisions sets the order of the clubs in the answer.
    for (const char* league : {"AL", "NL"}) {
        for (const char* division : {"EAST", "CENTRAL", "WEST"}) {
            for (const ClubInfo& club : world.catalogue.clubs) {
                if (club.league != league || club.division != division) continue;
                JSONNode json = object({{"leagueCode", league}, {"divisionCode", division}, {"teamCode", club.code}});
                json.merge(countsJson(world, clubCards(world, club.code)));
                teams.push(json);
            }
        }
    }
    const JSONNode specials = arrayOf(kLiveSpecialCategories, [&](const char* category) {
        return countsJson(world, specialCards(world, category)).set("categoryCode", category);
    });
    const JSONNode upgrades = arrayOf(kUpgrades, [](const UpgradeStep& step) {
        return object({{"playerType", step.grade}, {"cnt", step.copies}, {"lp", step.lp}});
    });
    return liveAnswer(
        world, object({{"binderTeams", teams}, {"binderSpecialCategories", specials}, {"upgradeInfos", upgrades}}));
}

// Sends all the slot's cards, owned or not, and beside them the owned ones with their counts. The
// key differs between clubs and special categories; the content has the same shape.
JSONNode slotAnswer(World& world, const char* key, const std::vector<LiveCard>& cards) {
    JSONNode owned = JSONNode::array();
    for (const LiveCard& card : cards) {
        if (copiesOf(world, card) > 0) owned.push(teamPlayerJson(world, card));
    }
    JSONNode slot = cardListJson(cards);
    slot.set("teamPlayers", owned).set("roster", lineUpJson(liveCollection(world).roster));
    return liveAnswer(world, object({{key, slot}}));
}

// All checks come before the first change, so a refused upgrade costs neither copies nor lp.
JSONNode upgrade(World& world, const Request& request) {
    LiveCollection& collection = liveCollection(world);
    const LiveCard card = liveCard(world, request.number64("playerId"));
    const auto* step = std::ranges::find(kUpgrades, card.grade, &UpgradeStep::grade);
    if (step == kUpgrades.end()) throw Refusal{"INVALID_UPGRADE_PLAYER_TYPE"};
    // A card in the current line-up is refused however many spare copies there are, so the roster
    // cannot be left naming a card that was used up.
    if (std::ranges::count(collection.roster, card.id()) > 0) throw Refusal{"CANNOT_UPGRADE_LIVE_PLAYER"};
    if (copiesOf(world, card) < step->copies) throw Refusal{"NOT_ENOUGH_LIVE_PLAYER_CNT"};
    if (world.club().lp < step->lp) throw Refusal{"NOT_ENOUGH_LP"};

    const LiveCard upgraded{card.player, step->nextGrade};
    world.club().lp -= step->lp;
    // A count that reaches zero is removed rather than kept. With exactly 3 copies of a "B" card
    // and 300 lp, the "B" entry goes away and the "S" card gains one copy.
    if ((collection.copies[card.id()] -= step->copies) == 0) collection.copies.erase(card.id());
    ++collection.copies[upgraded.id()];
    // Built after the change and for both cards, so the client sees the old count fall, to 0 if
    // need be, and the new one rise.
    const JSONNode changed =
        arrayOf(std::array{card, upgraded}, [&](const LiveCard& c) { return teamPlayerJson(world, c); });
    return liveAnswer(world, object({{"upgradeResult", object({{"teamPlayers", changed}})}}));
}

}  // namespace

void addLiveBinderRoutes(Routes& routes) {
    routes.get("/live/binder/{year}", overview);
    routes.get("/live/binder/{year}/teams/{code}", [](World& world, const Request& request) {
        return slotAnswer(world, "binderPlayers", clubCards(world, request.text("code")));
    });
    routes.get("/live/binder/{year}/specials/{category}", [](World& world, const Request& request) {
        return slotAnswer(world, "binderSpecialPlayers", specialCards(world, request.text("category")));
    });
    routes.post("/live/binder/teamPlayers/{id}/upgrade", upgrade);
}

}  // namespace practice
