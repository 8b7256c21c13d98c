/*
 * Parses the draft's standing and pool and works out what a cash refresh costs. Slots are keyed
 * and ordered by number, which is also the order in which their cards appear. The options are kept
 * apart from the pool: they are read from the device, changed one at a time by `toggle`, and
 * joined with the pool's prices in `applyOptionRequiredCash`.
 */
#include "screens/scout/draft/Draft.h"

#include <algorithm>
#include <limits>

#include "base/Find.h"
#include "base/Json.h"
#include "model/Figures.h"
#include "platform/QorUserDefault.h"

namespace pennant {
namespace {

/// Each holds whether the option differs from that of a new installation.
constexpr const char* kOptionKeys[kDraftOptionCount] = {"draftOptionAL", "draftOptionNL", "draftOptionPitcher",
                                                        "draftOptionBatter", "draftOptionPremium"};
// Indexed by the first four options. Premium has no partner, so `toggle` has to rule it out before
// it looks here.
constexpr DraftOption kPartners[] = {kOptionNL, kOptionAL, kOptionBatter, kOptionPitcher};

constexpr float kPlatinumEntranceSeconds = 1.7f;
constexpr float kEntranceSeconds = 0.5f;

}  // namespace

Draft::Draft(const JSONNode& json)
    : playerCnt(json["playerCnt"].asInt()),
      maxPlayerCnt(json["maxPlayerCnt"].asInt()),
      remainExtendCnt(json["remainExtendCnt"].asInt()),
      refreshTicketCnt(json["refreshTicketCnt"].asInt()),
      refreshPTicketCnt(json["refreshPTicketCnt"].asInt()),
      nextRefreshTime(json["nextRefreshTime"].asInt64()),
      baseAp(json["baseAp"].asInt()),
      baseCash(json["baseCash"].asInt()),
      optTeamMultiple(json["optTeamMultiple"].asInt()),
      optCategoryMultiple(json["optCategoryMultiple"].asInt()),
      optCostAddCash(json["optCostAddCash"].asInt()),
      extendCash(json["extendCash"].asInt()) {}

DraftSlot::DraftSlot(const JSONNode& json)
    : slotNo(json["slotNo"].asInt()), contractAp(json["contractAp"].asInt()), player(json["player"]) {}

DraftSlotList::DraftSlotList(const JSONNode& json) : Draft(json) {
    for (const JSONNode& entry : json["players"]) {
        const DraftSlot slot(entry);
        // An entry without a player is dropped, and its slot then reads as sold out; of two
        // entries with the same number the first stays.
        if (slot.slotNo >= 1 && slot.slotNo <= kDraftSlotCount && entry["player"].isObject())
            slots.emplace(slot.slotNo, slot);
    }
}

const DraftSlot* DraftSlotList::find(int slotNo) const {
    return findIn(slots, slotNo);
}

std::map<int, float> DraftSlotList::appearanceDelays() const {
    std::map<int, float> delays;
    float delay = 0;
    for (const auto& [slotNo, slot] : slots) {
        delays[slotNo] = delay;
        // A platinum card holds the next one back longer: slots 1 to 3 graded P, G and G start at
        // 0, 1.7 and 2.2 seconds.
        delay += slot.player.playerType == "P" ? kPlatinumEntranceSeconds : kEntranceSeconds;
    }
    return delays;
}

DraftOptions DraftOptions::stored() {
    // Starts from the defaults, which a set key flips: AL is on by default, so a true key turns it
    // off.
    DraftOptions options;
    for (int option = 0; option < kDraftOptionCount; ++option)
        options.on_[option] = options.on_[option] != QorUserDefault::getBoolForKey(kOptionKeys[option]);
    return options;
}

void DraftOptions::toggle(int option) {
    // The tag comes from a downloaded layout.
    if (option < 0 || option >= kDraftOptionCount) return;
    if (option != kOptionPremium && on_[option] && !on_[kPartners[option]]) return;
    on_[option] = !on_[option];
    QorUserDefault::setBoolForKey(kOptionKeys[option], on_[option] != DraftOptions().on_[option]);
}

int DraftOptions::applyOptionRequiredCash(const Draft& draft) const {
    const auto factor = [](int percent) { return static_cast<float>(percent * 0.01); };
    // A base of 100 with both pairs narrowed, at 150 and 200 percent, gives 300; a premium of 50
    // is added after the factors, which makes 350.
    double price = draft.baseCash;
    if (!on_[kOptionAL] || !on_[kOptionNL]) price *= factor(draft.optTeamMultiple);
    if (!on_[kOptionPitcher] || !on_[kOptionBatter]) price *= factor(draft.optCategoryMultiple);
    if (on_[kOptionPremium]) price += draft.optCostAddCash;
    // Clamped while still a double, since converting a value too large for an int is undefined.
    return static_cast<int>(std::clamp<double>(QorUtils::getRound(price, 0), 0, std::numeric_limits<int>::max()));
}

}  // namespace pennant
