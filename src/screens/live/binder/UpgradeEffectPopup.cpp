/*
 * Plays the upgrade in two steps: a per-frame timer counts the spent copies off the display, then
 * the layout's "UpGrade" timeline takes over. That timeline calls back to change the card's
 * background and, through okAllowed_, to let the OK button close the popup. set_ keeps the old
 * card throughout, so the new grade is derived from it.
 */
#include "screens/live/binder/UpgradeEffectPopup.h"

#include <fmt/format.h>

#include "screens/live/binder/UpgradeController.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "services/Sounds.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

constexpr LiveSoundId kCardAdvance{200};
constexpr float kSoundDelay = 0.7f;
constexpr const char* kCountTimer = "count";

// The layout follows the grade being reached: "S" loads the one ending in g. A missing card falls
// to s, so there is a layout to open before setUp closes the popup.
std::string layoutFor(const LivePlayerSet& set) {
    const std::string grade = set.livePlayer ? set.livePlayer->playerType : "";
    const char next = grade == "G" ? 'p' : grade == "S" ? 'g' : 's';
    return fmt::format("server/ccbi/Live/Popup/Upgrade/live_upgrade_popup_{}.ccbi", next);
}

}  // namespace

void showCopies(View upgradeSlot, int copies, int needed) {
    upgradeSlot.label(UpgradeSlot::kCopies)
        .setText(needed < 0 ? std::to_string(copies) : fmt::format("{}/{}", copies, needed));
}

UpgradeEffectPopup::UpgradeEffectPopup(LivePlayerSet set, int copies, int copiesNeeded)
    : LivePopup(layoutFor(set)),
      set_(std::move(set)),
      copiesShown_(copies),
      copiesNeeded_(copiesNeeded),
      countdown_(copiesNeeded) {}

void UpgradeEffectPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiUpgradePlayerCardNode", cardNode_);
    bind.button("onClickedOK", [this] {
        if (okAllowed_) closePopup();
    });
    bind.timeline("ccbiChangeGradeBack", &UpgradeEffectPopup::changeGradeBack);
    bind.timeline("ccbiPossibleClickedOK", [this] { okAllowed_ = true; });
}

void UpgradeEffectPopup::setUp() {
    if (!set_.livePlayer) return closePopup();
    Cards::setPlayerCard(cardNode_.child(UpgradeSlot::kCard), set_, LiveCardType::Big);
    showCopies(cardNode_, copiesShown_, copiesNeeded_);
    everyFrame([this](float) { downCardCnt(); }, kCountTimer);
}

// Takes off one copy per frame. With 5 copies and 3 needed, the label goes from 5/3 over 4/3 and
// 3/3 to 2/3, and the fourth call stops the timer and starts the upgrade.
void UpgradeEffectPopup::downCardCnt() {
    if (countdown_-- > 0) return showCopies(cardNode_, --copiesShown_, copiesNeeded_);
    cancelTimer(kCountTimer);
    root().play("UpGrade");
    cardNode_.play("no_out");
    after(kSoundDelay, [] { playSound(kCardAdvance); });
}

void UpgradeEffectPopup::changeGradeBack() {
    const View card = cardNode_.child(UpgradeSlot::kCard);
    const std::string next = UpgradeController::getGradeByUpgrade(set_.livePlayer->playerType);
    // Only the background changes; the card's other contents stay as setPlayerCard left them.
    Cards::setGradeBackGround(card, next.empty() ? "B" : next, LiveCardType::Big,
                              set_.kdxPlayer ? set_.kdxPlayer->teamCode : "");
    Cards::animFrontGradeBackGround(card, LiveCardType::Big);
}

}  // namespace pennant
