/*
 * Keeps the draft's pool and draws it, either at once or card by card. `setDraftInfo` only stores
 * an answer, so a call that shows the slots has to follow it. A reveal starts from slots already
 * drawn in their final state, disables the sign buttons of the cards to come and starts one
 * delayed animation per card. The ends are counted in `appearing_`, and the last one enables the
 * buttons and calls `onAppeared_`.
 */
#include "screens/scout/draft/DraftController.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "layouts/scout/draft.h"
#include "player/PlayerCardController.h"
#include "screens/scout/ScoutPresenters.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/Sounds.h"

namespace pennant {
namespace {

using namespace PlayerCardController;

enum SlotState { kOnOffer, kSoldOut };
enum LastSlotState { kOpened, kClosed };
/// It names the slot inside the last slot's opened case.
namespace Slots = layouts::DraftScene;
/// Children of a slot on offer.
namespace Offer = layouts::Slot;

constexpr SoundId kCardAppears{148};
constexpr SoundId kGoldCardAppears{149};
constexpr SoundId kPlatinumCardAppears{150};
constexpr float kStarsDelay = 2.0f;

std::string timerOf(int slotNo) {
    return fmt::format("slot{}", slotNo);
}

}  // namespace

void DraftController::setDraftInfo(const JSONNode& answer) {
    pool_ = DraftSlotList(answer["report"]);
    GameContext::getInstance()->nextDraftRefreshTime = pool_.nextRefreshTime;
}

View DraftController::slotSwitch(int slotNo) const {
    const View slot = slotsNode.child(slotNo);
    // The last slot has one level more: its own switch between opened and closed, with the offer
    // switch inside the opened case.
    return slotNo == kDraftSlotCount ? slot.child(kOpened, Slots::kOpenedSlot, Offer::kOfferSwitch)
                                     : slot.child(Offer::kOfferSwitch);
}

View DraftController::partOf(int slotNo, Tag tag) const {
    return slotSwitch(slotNo).child(kOnOffer, tag);
}

void DraftController::applyDraftSlot() {
    for (int slotNo = 1; slotNo <= kDraftSlotCount; ++slotNo) applySlot(slotNo);
}

void DraftController::applySlot(int slotNo) {
    const DraftSlot* slot = pool_.find(slotNo);
    if (slotNo == kDraftSlotCount) slotsNode.child(slotNo).select(pool_.canOpenLastSlot() ? kClosed : kOpened);
    slotSwitch(slotNo).select(slot ? kOnOffer : kSoldOut);
    if (!slot) return;

    // Holds a copy of the player, because the next answer replaces the pool that `slot` points
    // into.
    const auto showProfile = [player = slot->player] { showOfferedPlayerProfile(player); };
    dressCard(partOf(slotNo, Offer::kCard), slot->player,
              {.type = CardType::Large, .tag = slotNo, .onTap = {this, showProfile}});
    partOf(slotNo, Offer::kSignButton).member("price").setText(QorUtils::MakeComma(slot->contractAp));
}

void DraftController::showSoldOut(int slotNo) {
    slotSwitch(slotNo).select(kSoldOut);
}

void DraftController::revealDraftSlots(Callback<> done) {
    applyDraftSlot();
    reveal(pool_.appearanceDelays(), std::move(done));
}

void DraftController::applyOpenedSlot(Callback<> done) {
    applySlot(kDraftSlotCount);
    std::map<int, float> delays;
    // If the new slot has no player, the empty map lets `done` come at once.
    if (pool_.find(kDraftSlotCount)) delays[kDraftSlotCount] = 0;
    reveal(delays, std::move(done));
}

// Each number in `delays` must be in the pool, since the slot found is used without a test. Three
// cards set the count to 4: the call at the end takes it to 3, and each card's end takes off one
// more. With no cards it goes from 1 to 0 before this returns.
void DraftController::reveal(const std::map<int, float>& delays, Callback<> done) {
    onAppeared_ = std::move(done);
    // One more than the cards, so that none ends the reveal before all have started.
    appearing_ = static_cast<int>(delays.size()) + 1;
    for (const auto& [slotNo, delay] : delays) {
        const std::string grade = pool_.find(slotNo)->player.playerType;
        const View card = partOf(slotNo, Offer::kCard);
        partOf(slotNo, Offer::kSignButton).setEnabled(false).member("priceLine").hide();
        setBtn(card, false);
        // The stars stay hidden until `finishedAppearSlot` starts them.
        if (grade == "P") animFranchise(card, FranchiseStarAnimTag::Hidden);
        if (Node* node = slotsNode.node())
            node->after(
                delay, [this, number = slotNo, grade] { finishedAppearSlot(number, grade); }, timerOf(slotNo));
        // The end of one card brings back its price line only; its sign button waits for the whole
        // reveal.
        animAppearEffect(card, grade, delay, {this, [this, card, number = slotNo] {
                                                  setBtn(card, true);
                                                  partOf(number, Offer::kSignButton).member("priceLine").show();
                                                  completedApperPlayer();
                                              }});
    }
    completedApperPlayer();
}

// Runs when the card's delay is over, not when its animation has ended. A platinum card that
// starts at 0.5 seconds gets its stars at 2.5.
void DraftController::finishedAppearSlot(int slotNo, const std::string& grade) {
    vibrateForGrade(grade);
    playSound(grade == "P" ? kPlatinumCardAppears : grade == "G" ? kGoldCardAppears : kCardAppears);
    if (grade == "P")
        slotsNode.node()->after(kStarsDelay, [card = partOf(slotNo, Offer::kCard)] { animFranchise(card); });
}

void DraftController::completedApperPlayer() {
    if (--appearing_ > 0) return;
    for (int slotNo = 1; slotNo <= kDraftSlotCount; ++slotNo) partOf(slotNo, Offer::kSignButton).setEnabled(true);
    onAppeared_.take()();
}

}  // namespace pennant
