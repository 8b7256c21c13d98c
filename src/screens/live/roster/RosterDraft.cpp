/*
 * Decides which cards may go into the current slot, in which order they are offered, and how the
 * line-up and the list change when one is chosen. listCandidates() builds the list from the
 * collection, substitute() changes list and line-up together, and place() touches the roster
 * alone. The list depends on `slot`, which is set from outside, so it has to be rebuilt after a
 * move to a slot that does not share it.
 */
#include "screens/live/roster/RosterDraft.h"

#include <algorithm>

#include "base/Find.h"
#include "screens/live/model/CardGrade.h"

namespace pennant {
namespace {

using Candidate = SubstitutionPlayerInfo;

// Puts the higher cost first and breaks ties by the higher card id, so equal costs keep one fixed
// order: cost 9 with id 20 comes before cost 9 with id 10.
bool costsMore(const Candidate& one, const Candidate& other) {
    return std::pair(one.player->cost, one.card->playerId) > std::pair(other.player->cost, other.card->playerId);
}

/// Keeps the order within both groups, and returns the one that was moved.
auto moveToEnd(std::vector<Candidate>& list, auto isMoved) {
    return std::ranges::stable_partition(list, [&](const Candidate& candidate) { return !isMoved(candidate); });
}

}  // namespace

RosterDraft::RosterDraft(const LiveRoster& saved, LivePlayerListSet substitutes, int firstSlot)
    : roster(saved), collection(std::move(substitutes)), slot(firstSlot), saved_(saved) {}

bool RosterDraft::checkPossibleSubstitutionPlayerCard(const KDXPlayer& player) const {
    // A player is taken if any of his cards is in any slot, even when the card on offer is a
    // different one.
    for (const auto& [anySlot, cardId] : roster.lineUp) {
        const auto card = collection.getLivePlayerPtrByPlayerId(cardId);
        if (card && card->kdxPlayerId == player.kdxPlayerId) return false;
    }
    return slot == kLiveDH ? player.playerPos != "P" : !checkPosition(player.playerPos, slot);
}

void RosterDraft::listCandidates(const std::set<int>& costs) {
    std::vector<std::shared_ptr<LivePlayer>> cards;
    for (const auto& [cardId, card] : collection.livePlayers) cards.push_back(card);
    candidates.clear();
    for (const auto& card : bestCardOfEachPlayer(cards)) {
        const auto player = collection.getLivePlayerSetByPlayerId(card->playerId).kdxPlayer;
        if (player && checkPossibleSubstitutionPlayerCard(*player) && (costs.empty() || costs.contains(player->cost))) {
            candidates.push_back({card, player});
        }
    }
    sortSubstitutionPlayers();
}

void RosterDraft::sortSubstitutionPlayers() {
    const LiveGameDay& day = roster.day;
    const auto startsToday = [&](const Candidate& c) { return day.checkStartPitcher(c.card->kdxPlayerId); };

    // Each later pass outranks the earlier ones, so their order matters. For a relief slot the
    // list ends up as: the other pitchers, those marked spYN, today's starters, clubs without a
    // game, and the injured.
    std::ranges::sort(candidates, costsMore);
    if (isStarterSlot(slot)) std::ranges::stable_partition(candidates, startsToday);
    if (isReliefSlot(slot)) {
        moveToEnd(candidates, [](const Candidate& c) { return c.player->spYN == "Y"; });
        // The moved cards can come from both groups of the split above, so they are sorted by cost
        // again.
        std::ranges::sort(moveToEnd(candidates, startsToday), costsMore);
    }
    moveToEnd(candidates,
              [&](const Candidate& c) { return std::ranges::count(day.clubsWithGame, c.player->teamCode) == 0; });
    // An injured player who is still down to start today keeps his place.
    const auto sitsOut = [&](const Candidate& c) { return day.checkInjuires(c.card->personId) && !startsToday(c); };
    std::ranges::sort(moveToEnd(candidates, sitsOut), costsMore);
}

bool RosterDraft::sharesCandidatesWith(int other) const {
    return slot == other || (isStarterSlot(slot) && isStarterSlot(other)) ||
           (isReliefSlot(slot) && isReliefSlot(other));
}

Candidate* RosterDraft::findCandidate(std::int64_t cardId) {
    return findBy(candidates, cardId, [](const Candidate& c) { return c.card->playerId; });
}

void RosterDraft::substitute(std::int64_t cardId) {
    if (!findCandidate(cardId)) return;
    std::erase_if(candidates, [cardId](const Candidate& c) { return c.card->playerId == cardId; });
    // The leaving card has to be read before place() overwrites the slot.
    if (const auto leaving = roster.cards.getLivePlayerPtrByPlayerId(roster.cardIdAt(slot))) {
        const auto hisCards = cardsOfPlayer(collection, leaving->kdxPlayerId);
        // The first of his cards in the collection returns, which need not be the one that was in
        // the slot. The leaving card itself is used when he has none there or when the percentage
        // of the first is not above 0.
        const auto& best = !hisCards.empty() && getMultiplyPercent(hisCards[0].get()) > 0 ? hisCards[0] : leaving;
        const LivePlayerSet returning = collection.getLivePlayerSetByPlayerId(best->playerId);
        if (returning.kdxPlayer) candidates.push_back({returning.livePlayer, returning.kdxPlayer});
    }
    place(cardId);
    sortSubstitutionPlayers();
}

void RosterDraft::place(std::int64_t cardId) {
    roster.lineUp[slot] = cardId;
    // The line-up holds only ids, so the card's data is added for later lookups in roster.cards.
    roster.cards.add(collection.getLivePlayerSetByPlayerId(cardId));
}

bool RosterDraft::isChanged() const {
    return std::ranges::any_of(kLiveSlots,
                               [this](const LiveSlot& s) { return roster.cardIdAt(s.tag) != saved_.cardIdAt(s.tag); });
}

}  // namespace pennant
