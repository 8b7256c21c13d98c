/*
 * Keeps the card binder: a year's overview of slots, and the cards of each slot fetched so far.
 * BinderMain stores the cards by slot but the user's copies in one map across all slots, and its
 * queries join the two by card id. setSlotPlayers must have succeeded for a slot before its cards
 * are asked for, since listSet and shownCards throw on a slot that is absent.
 */
#include "screens/live/binder/Binder.h"

#include <algorithm>

#include "base/Json.h"
#include "screens/live/model/CardGrade.h"

namespace pennant {
namespace {

constexpr const char* kSpecialCategories[] = {"MONTH_AL", "MONTH_NL", "ALLSTAR"};

/// By month; within one, the batter's award, the pitcher's, then the rookie's.
std::pair<int, std::size_t> specialOrder(const std::shared_ptr<LivePlayer>& card) {
    // The award's rank is its letter's position in "MPR". A letter not found there gives npos and
    // so comes last within its month.
    return {getMonthByGrade(card->playerType), std::string_view("MPR").find(card->playerType[0])};
}

}  // namespace

BinderEntry::BinderEntry(const JSONNode& json, const char* codeKey)
    : code(json[codeKey].asString()), cnt(json["cnt"].asInt()), totalCnt(json["totalCnt"].asInt()) {}

BinderYear::BinderYear(const JSONNode& answer) {
    for (const JSONNode& team : answer["binderTeams"]) teams.emplace_back(team, "teamCode");
    for (const JSONNode& special : answer["binderSpecialCategories"]) specials.emplace_back(special, "categoryCode");
}

// Slot 31 is the second entry of specials. The overview's -1 falls below the range and gives null.
const BinderEntry* BinderYear::entryOf(int slot) const {
    const bool isSpecial = slot >= kFirstSpecialSlot;
    const std::vector<BinderEntry>& entries = isSpecial ? specials : teams;
    const int index = isSpecial ? slot - kFirstSpecialSlot : slot;
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

std::string BinderYear::codeOf(int slot) const {
    const int special = slot - kFirstSpecialSlot;
    // The special codes come from the fixed table and not from the answer, so slot 32 is "ALLSTAR"
    // even when the year has no entry for it.
    if (special >= 0) return special < std::ssize(kSpecialCategories) ? kSpecialCategories[special] : "";
    return entryOf(slot) ? entryOf(slot)->code : "";
}

bool BinderMain::setSlotPlayers(const JSONNode& answer, int slot) {
    const JSONNode json = answer[slot < kFirstSpecialSlot ? "binderPlayers" : "binderSpecialPlayers"];
    if (!json.isObject()) return false;
    // Ownership from the previous fetch is dropped first, or a card no longer owned would still
    // count. This needs the old card list, so it has to precede the replacement below.
    for (const auto& card : slots_[slot].cards) owned_.erase(card->playerId);
    slots_[slot] = {sharedListOf<LivePlayer>(json["players"]), LivePlayerListSet(json)};
    setMyTeamPlayers(owned_, json);
    setMyRoster(roster, json);
    return true;
}

int BinderMain::getMyPlayerCardCnt(std::int64_t cardId) const {
    return checkIsPlayer(cardId) ? owned_.at(cardId).cnt : 0;
}

std::vector<std::shared_ptr<LivePlayer>> BinderMain::shownCards(int slot, bool ownedOnly) const {
    auto cards = slots_.at(slot).cards;
    // Unowned cards go before the best card of each player is picked, so that a better card the
    // user lacks cannot push out one he has.
    if (ownedOnly) std::erase_if(cards, [this](const auto& card) { return !checkIsPlayer(card->playerId); });
    if (slot >= kFirstSpecialSlot) {
        std::ranges::stable_sort(cards, {}, specialOrder);
        return cards;
    }
    cards = bestCardOfEachPlayer(cards);
    std::ranges::stable_sort(cards, {}, [&](const auto& card) {
        const auto player = listSet(slot).getKDXPlayerPtrByKDXPlayerId(card->kdxPlayerId);
        // False sorts before true, so pitchers lead and the others follow, each group by last
        // name. A card whose player is not found has an empty name and comes first among the
        // others.
        return std::pair(!player || player->playerPos != "P", player ? player->lastName : "");
    });
    return cards;
}

bool BinderMain::hasUpgrade(int slot, const LivePlayer& card, const UpgradeController& rules) const {
    // The card itself must be owned, but the copies may be those of any card of the same player in
    // this slot.
    return checkIsPlayer(card.playerId) &&
           std::ranges::any_of(cardsOfPlayer(listSet(slot), card.kdxPlayerId), [&](const auto& his) {
               return rules.checkPossibleUpgrade(getMyPlayerCardCnt(his->playerId), his->playerType);
           });
}

PlayerCards BinderMain::cardsWithStats(int slot, const LiveStats& stats) const {
    PlayerCards player;
    player.kdxPlayerId = stats.kdxPlayerId;
    for (const auto& card : cardsOfPlayer(listSet(slot), stats.kdxPlayerId)) {
        // The set is a copy, so putting the statistics into it leaves the binder's own data
        // unchanged. Cards the user lacks are included too, with 0 copies.
        LivePlayerSet set = listSet(slot).getLivePlayerSetByPlayerId(card->playerId);
        set.stats = stats;
        player.cards.add(set);
        player.copies[card->playerId] = getMyPlayerCardCnt(card->playerId);
    }
    return player;
}

}  // namespace pennant
