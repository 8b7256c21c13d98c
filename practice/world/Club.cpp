/*
 * Keeps a club's roster, line-up, balances and progress. Refusals are thrown before anything
 * changes, so a failed call leaves the club as it was. Line-up and batting orders hold player ids
 * that are looked up in the roster, so whoever removes a player in the line-up must have it
 * arranged again.
 */
#include "practice/world/Club.h"

#include <algorithm>

#include "base/Find.h"
#include "practice/world/World.h"

namespace practice {
namespace {

constexpr std::array<std::string_view, 10> kTutorialStates = {
    "TEAM_CREATED",  "LEAGUE_CREATED",   "LEAGUE_PLAYED",  "ACHV_REWARDED", "DRAFT_REFRESHED",
    "DRAFT_SCOUTED", "PLAYER_BOX_MOVED", "PLAYER_CHANGED", "SKILL_MOUNTED", "COMPLETED"};

/// How well a player suits a slot: his own position first, then one he can cover, then his own half of the game.
int suitability(const PlayerInfo& player, int slot) {
    // The lowest rank, yet no exclusion: `arrangeLineUp` still takes such a player when nobody
    // better is left.
    if (player.isPitcher() != (slot >= kFirstStarterSlot)) return 0;
    if (slot == kDhSlot || player.position == slotPosition(slot)) return 3;
    return slot < kDhSlot && player.fielding[slot] > 0 ? 2 : 1;
}

}  // namespace

std::string slotPosition(int slot) {
    if (slot < kDhSlot) return kFieldPositions[slot];
    return slot == kDhSlot ? "DH" : slot < kFirstRelieverSlot ? "SP" : slot < kCloserSlot ? "RP" : "CP";
}

void Gauge::refill(int64_t now) {
    const int64_t period = periodSeconds * kSecond;
    const int64_t room = std::max(0, maximumAt(now) - value);
    const int64_t gained = std::clamp<int64_t>((now - periodStart) / period, 0, room);
    value += static_cast<int>(gained);
    // Time left over counts towards the next point: with a 300-second period and ample room, 700
    // seconds bring 2 points and move the start on by 600. A full gauge restarts its period now,
    // so no time is saved up while it is full.
    periodStart = gained == room ? now : periodStart + gained * period;
}

const OwnedPlayer* Club::find(int playerId) const {
    return pennant::findBy(players, playerId, &OwnedPlayer::id);
}

const OwnedPlayer& Club::player(int playerId) const {
    if (const OwnedPlayer* owned = find(playerId)) return *owned;
    throw Refusal{"NOT_EXIST_PLAYER"};
}

OwnedPlayer& Club::player(int playerId) {
    return const_cast<OwnedPlayer&>(std::as_const(*this).player(playerId));
}

bool Club::isInLineUp(int playerId) const {
    return std::ranges::count(slots, playerId) > 0;
}

int Club::starsOf(int playerId) const {
    const auto stars = franchiseStars.find(playerId);
    return stars == franchiseStars.end() ? 0 : stars->second;
}

int Club::overall() const {
    int sum = 0;
    for (const int playerId : slots) {
        if (const OwnedPlayer* owned = find(playerId)) sum += owned->overall + starsOf(playerId);
    }
    return sum;
}

OwnedPlayer& Club::sign(const PlayerInfo& player) {
    // The reference points into the roster vector, so the next signing may invalidate it.
    return players.emplace_back(OwnedPlayer{.id = player.id, .overall = player.overall});
}

void Club::release(int playerId, const Catalogue& catalogue) {
    for (const std::string& skill : player(playerId).skills) {
        // The skills must be counted back before the erase, which destroys the record that holds
        // them.
        if (!skill.empty()) ++skills[skill];
    }
    std::erase_if(players, [&](const OwnedPlayer& owned) { return owned.id == playerId; });
    if (isInLineUp(playerId)) arrangeLineUp(catalogue);
}

void Club::arrangeLineUp(const Catalogue& catalogue) {
    slots = {};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        std::tuple<int, bool, int> best{};
        int chosen = 0;
        for (const OwnedPlayer& owned : players) {
            // Tuples compare from left to right, so fit outweighs health and health outweighs
            // overall.
            const std::tuple merit{suitability(catalogue.player(owned.id), slot), owned.injury == "NONE",
                                   owned.overall};
            if (isInLineUp(owned.id) || merit <= best) continue;
            best = merit;
            chosen = owned.id;
        }
        slots[slot] = chosen;
    }

    std::copy_n(slots.begin(), dhOrder.size(), dhOrder.begin());
    std::ranges::stable_sort(dhOrder, std::greater(), [&](int id) { return id ? player(id).overall : 0; });
    noDhOrder = {};
    // Dropping the designated hitter leaves at most eight ids, so the last place keeps its 0 for
    // the pitcher.
    std::copy_if(dhOrder.begin(), dhOrder.end(), noDhOrder.begin(), [&](int id) { return id != slots[kDhSlot]; });
}

void Club::gainExp(int amount) {
    for (exp += amount; level < kMaxLevel && exp >= expForNextLevel(); ++level) {
        // The level rises only after this body, so the price is the old level's: 400 experience at
        // level 1 pays 150 and 200, and leaves 50 at level 3.
        exp -= expForNextLevel();
        levelledUp = true;
    }
    exp = std::min(exp, expForNextLevel());
}

void Club::pay(const std::string& currency, int amount) {
    int& balance = currency == "AP" ? ap : currency == "BP" ? bp : currency == "LP" ? lp : cash;
    if (balance < amount) throw Refusal{"NOT_ENOUGH_" + currency};
    balance -= amount;
}

void Club::reachTutorialState(const std::string& state) {
    const auto wanted = std::ranges::find(kTutorialStates, state);
    // Table order decides, so an earlier state never sets the tutorial back.
    if (std::ranges::find(kTutorialStates, tutorialState) < wanted) tutorialState = state;
}

}  // namespace practice
