/*
 * Holds a line-up while it is edited, decides which slots may trade players, and turns the result
 * into the fields of a save. `setRoster` replaces the whole state from an answer; moves are then
 * checked with `canExchange` and carried out by `changeStartingPlayerInfo`, which does no
 * eligibility check of its own. Slots store ids, so a swap touches the id list and, when the DH is
 * involved, the order without DH. The namespace functions work on any `Roster` handed to them and
 * keep no state.
 */
#include "player/RosterController.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/GameApi.h"
#include "base/Json.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"
#include "shell/SceneMgr.h"

namespace pennant {
namespace {

constexpr std::array<const char*, kRosterSlotCount> kSlotLabels{
    "C", "1B", "2B", "3B", "SS", "RF", "CF", "LF", "DH", "SP", "SP", "SP", "SP", "SP", "RP", "RP", "RP", "RP", "CP"};

constexpr int kOrderLength = 9;
/// A batting order names these first starters as 0; the fifth goes by his id.
constexpr int kStartersSentAsZero = 4;

bool isStarterSlot(int slot) {
    return slot >= kSlotFirstStarter && slot < kSlotFirstReliever;
}

bool isRelieverSlot(int slot) {
    return slot >= kSlotFirstReliever && slot < kSlotCloser;
}

}  // namespace

namespace CommonRosterController {

std::string getFixedPosition(int slot, const std::string& ownPosition) {
    return slot >= 0 && slot < kRosterSlotCount ? kSlotLabels[slot] : PlayerController::MakeB123to123B(ownPosition);
}

int getRosterPlayerIndex(const std::vector<int>& ids, int playerId) {
    const auto found = std::ranges::find(ids, playerId);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// The sizes differ when ids repeated in the answer, since `slotKeyById` has one entry per id.
// Swaps leave that map alone, so the test speaks of the answer and not of later edits. The ids
// written are the current ones, under the keys in their first order.
std::string getRoster(const Roster& roster) {
    if (roster.rosterIds.size() != roster.slotKeyById.size()) return {};
    JSONNode slots = JSONNode::object();
    for (int slot = 0; const std::string& key : roster.rosterKeys) slots.set(key, roster.idAt(slot++));
    return slots.write();
}

std::string getResultOrder(const std::vector<int>& order, const Roster& roster) {
    // Compares with slots 9 to 12. If slot 10 holds 77 and the order has 77 in third place, the
    // result says "bat3": 0, while the pitcher of slot 13 keeps his id.
    const auto isStarter = [&](int id) {
        for (int starter = 0; starter < kStartersSentAsZero; ++starter) {
            if (roster.idAt(kSlotFirstStarter + starter) == id) return true;
        }
        return false;
    };
    JSONNode batters = JSONNode::object();
    for (int place = 1; const int id : order) batters.set(fmt::format("bat{}", place++), isStarter(id) ? 0 : id);
    return batters.write();
}

std::string getOrder(const std::vector<int>& order, const Roster& roster) {
    return order.size() == kOrderLength ? getResultOrder(order, roster) : std::string();
}

void takeMountedSkill(Roster& roster, const PlayerChange& change) {
    // Only the changed skill is copied into the existing player, so everyone who shares that
    // object sees it.
    const auto player = roster.find(change.playerId);
    if (!player || !change.answer["teamPlayer"].isObject()) return;
    const TeamPlayer changed(change.answer["teamPlayer"]);
    if (change.skillSlot == 1) player->skill1 = changed.skill1;
    if (change.skillSlot == 2) player->skill2 = changed.skill2;
}

bool requestRoster(const Roster& roster, const ApiCallback& callback) {
    return GameApi::modifyRoster(getRoster(roster), getOrder(roster.dhOrder, roster),
                                 getOrder(roster.noDhOrder, roster), callback);
}

}  // namespace CommonRosterController

void RosterController::setRoster(const JSONNode& answer) {
    // Two shapes of answer are accepted: the line-up nested in "teamRoster" with its club in
    // "awayTeam", or the line-up at the top level with its club in "team".
    const bool isNested = answer.has("teamRoster");
    const JSONNode lineUp = isNested ? answer["teamRoster"] : answer;
    roster_ = std::make_shared<TeamRoster>(lineUp);
    team_ = MyTeam(answer[isNested ? "awayTeam" : "team"]);
    SkillComponent::setSkillInfo(skillInfo, lineUp);
    if (!isNested && sceneMgr().viewedClub()) roster_->overall = team_.overall;
    // Needs the new `roster_`. The result is stored, so later swaps do not change it.
    pitcherDh_ = getUseDh() && roster_->idAt(kSlotDh) == 0;
}

std::shared_ptr<TeamPlayer> RosterController::getPlayerInfo(int slot, RosterView view) const {
    const bool showsNextStarter = roster_->idAt(slot) == 0 || (slot == kSlotFirstStarter && view == RosterView::Field);
    return roster_->find(roster_->idAt(showsNextStarter ? roster_->nextStarterSlot() : slot));
}

// Tests one direction only; `canExchange` asks both ways. The tests below run in slot order, so
// each can assume that the lower slots are dealt with.
bool RosterController::checkPossiblePlayer(int target, RosterView view, int source) const {
    if (roster_->idAt(target) == 0 || roster_->idAt(source) == 0 || target == source) return false;
    if (view == RosterView::Field && (target == kSlotFirstStarter || source == kSlotFirstStarter)) return false;
    const auto candidate = getPlayerInfo(source, view);
    if (!candidate) return false;

    if (target < kSlotDh) return getFielderPositionStat(target, *candidate) > 0;
    if (target == kSlotDh) {
        // A candidate for DH must share at least one fielding position with the present DH. If the
        // DH has ratings at 3B and LF, a candidate rated only at LF passes at slot 7. When the
        // club lacks the DH's player, nobody passes.
        const auto hitter = getPlayerInfo(kSlotDh, RosterView::Staff);
        for (int slot = 0; hitter && slot < kSlotDh; ++slot) {
            if (getFielderPositionStat(slot, *hitter) > 0 && getFielderPositionStat(slot, *candidate) > 0) return true;
        }
        return false;
    }
    // Starters trade among themselves only, and so may relievers. Between a reliever's slot and
    // the closer's, the player's own position must be "RP".
    if (isStarterSlot(target)) return isStarterSlot(source);
    if (isRelieverSlot(target) && isRelieverSlot(source)) return true;
    return target <= kSlotCloser && candidate->playerPos == "RP";
}

bool RosterController::canExchange(int a, int b, RosterView view) const {
    return checkPossiblePlayer(a, view, b) && checkPossiblePlayer(b, view, a);
}

void RosterController::changeStartingPlayerInfo(int a, int b) {
    std::vector<int>& ids = roster_->rosterIds;
    if (std::min(a, b) < 0 || std::max(a, b) >= std::ssize(ids)) return;
    modified = true;
    // Read before the swap. If DH 50 trades with 30 at slot 3, slot 8 then holds 30, and 50 takes
    // over the place of 30 in the order without DH, because 50 now plays third base.
    const int formerHitter = roster_->idAt(kSlotDh);
    std::swap(ids[a], ids[b]);
    if (a == kSlotDh || b == kSlotDh) changeNoDhOrder(formerHitter, ids[kSlotDh]);
}

void RosterController::changeNoDhOrder(int newId, int oldId) {
    const auto place = std::ranges::find(roster_->noDhOrder, oldId);
    if (place != roster_->noDhOrder.end()) *place = newId;
}

void RosterController::setPlayerInfo(const JSONNode& answer, int playerId) {
    // Lookups by this id find the new object from here on; an answer without a "player" object
    // changes nothing.
    if (answer["player"].isObject()) roster_->playersById[playerId] = std::make_shared<TeamPlayer>(answer["player"]);
}

}  // namespace pennant
