/*
 * Finds who may replace the shown player and carries out the swap in a working copy of the
 * line-up, leaving the saved roster as it was. `findCandidates` fills the list that `substitute`
 * then picks from. While `fillDh` is set, id 0 marks an empty slot that a hitter can take.
 */
#include "screens/profile/Substitution.h"

#include <algorithm>

#include "player/PlayerController.h"
#include "player/RosterController.h"

namespace pennant {

using CommonRosterController::getRosterPlayerIndex;

bool Substitution::isPossibleChanging(const Roster& saved, const TeamPlayer& shown, const Player& candidate,
                                      bool fromBox) const {
    if (!fromBox && saved.isInLineUp(candidate.getPlayerId())) return false;
    if (fillDh) return candidate.playerCategory != "PITCHER";

    const int slot = getRosterPlayerIndex(saved.rosterIds, shown.playerId);
    if (slot < 0 || candidate.playerCategory != shown.playerCategory) return false;
    // The DH slot takes any fielder; other slots need a rating there. A closer may also be
    // replaced by any pitcher but an "SP".
    if (PlayerController::isFielder(shown)) return slot == kSlotDh || getFielderPositionStat(slot, candidate) > 0;
    return candidate.pitcherPos == shown.pitcherPos || (slot == kSlotCloser && candidate.pitcherPos != "SP");
}

void Substitution::findCandidates(const TeamRoster& saved, const TeamPlayer& shown) {
    candidates.clear();
    for (const auto& [id, player] : saved.playersById) {
        if (isPossibleChanging(saved, shown, *player, false)) candidates.push_back(player);
    }
    for (const auto& player : saved.playerRegister.boxPlayers) {
        if (isPossibleChanging(saved, shown, *player, true))
            candidates.emplace_back(std::make_shared<TeamPlayer>(*player))->condition = kUnregistered;
    }
    sortByOverall();
}

// True if another starter is the same person as the candidate. The shown player's own person
// doesn't count, since he leaves the line-up.
bool Substitution::checkEqualPlayer(const Roster& saved, const TeamPlayer& shown, int id) const {
    if (id == firstPlayerId && shown.playerId != firstPlayerId) return false;
    const auto candidate = saved.find(id);
    if (!candidate || candidate->personId == shown.personId) return false;
    return std::ranges::any_of(working.rosterIds, [&](int starterId) {
        const auto starter = saved.find(starterId);
        return starter && starter->personId == candidate->personId;
    });
}

std::shared_ptr<TeamPlayer> Substitution::substitute(const std::shared_ptr<TeamPlayer>& shown, int id) {
    const auto place = std::ranges::find_if(
        candidates, [&](const auto& player) { return player->playerId == id && player->condition != kUnregistered; });
    if (place == candidates.end()) return nullptr;
    // The shown player takes the chosen one's place in the list, so he can be picked again.
    auto chosen = std::exchange(*place, shown);
    sortByOverall();

    changeTempRosterAndOrder(working.dhOrder, shown->playerId, id);
    if (!fillDh) changeTempRosterAndOrder(working.noDhOrder, shown->playerId, id);
    changeTempRosterAndOrder(working.rosterIds, shown->playerId, id);
    return chosen;
}

void Substitution::markSaved(const TeamPlayer& shown) {
    firstPlayerId = shown.playerId;
    // Else choosing this hitter back later would empty the slot, as choosing the pitcher back does.
    if (PlayerController::isFielder(shown)) fillDh = false;
}

void Substitution::sortByOverall() {
    // Highest first. Players with an overall of 0 are ranked among themselves by their catalogue
    // value; other ties keep their order.
    std::ranges::stable_sort(candidates, std::greater(), [](const auto& player) {
        return std::pair(player->overall, player->overall == 0 ? player->catalogueOverall : 0);
    });
}

// Normally a swap: in 5, 6, 7, bringing 7 in for 6 gives 5, 7, 6, while an outsider 9 gives 5, 9,
// 7. With `fillDh`, a hitter goes into the slot holding 0. If there is none and the first player
// returns, the leaving hitter's slot becomes 0 again.
void Substitution::changeTempRosterAndOrder(std::vector<int>& ids, int leaving, int coming) const {
    int from = getRosterPlayerIndex(ids, coming);
    if (fillDh && getRosterPlayerIndex(ids, 0) >= 0) {
        leaving = 0;
    } else if (fillDh && coming == firstPlayerId) {
        // The pitcher bats again, from an empty slot.
        coming = 0;
        from = -1;
    }
    const int to = getRosterPlayerIndex(ids, leaving);
    // A list without the leaving id stays unchanged.
    if (to < 0) return;
    ids[to] = coming;
    if (from >= 0) ids[from] = leaving;
}

}  // namespace pennant
