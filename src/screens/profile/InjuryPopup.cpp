/*
 * Asks whether to pay for a player's recovery, showing the reason, his tiredness and the cost. The
 * constructor copies these values, so the player need not outlive it, and setUp() writes them into
 * the bound views.
 */
#include "screens/profile/InjuryPopup.h"

#include "layouts/profile/popups.h"
#include "model/TeamPlayer.h"
#include "services/QorUtils.h"
#include "services/Texts.h"

namespace pennant {
namespace {

constexpr TextId kInjuredMessage{28};
constexpr TextId kTiredMessage{29};
enum StateCase { kTired = 1, kInjured = 2 };
namespace Injury = layouts::InjuryPopup;
/// Of the button switch: OK alone, or Yes and No.
constexpr int kYesNoButtons = 2;

}  // namespace

InjuryPopup::InjuryPopup(const TeamPlayer& player, int cost, Callback<> onYes, Callback<> onNo)
    : Popup("server/ccbi/popup/InjuryPopup.ccbi"),
      injured_(player.isInjured()),
      tiredness_(player.tiredness),
      cost_(cost),
      onYes_(std::move(onYes)),
      onNo_(std::move(onNo)) {}

void InjuryPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiBtnModeSwitch", buttonSwitch_);
    bind.member("pCcbiPopupContentLabel", message_);
    bind.member("pCcbiInjurySwitch", stateSwitch_);
    bind.member("pCcbiApLabel", costLabel_);
    bind.button("onClickedOkBtn", [this] {
        closePopup();
        // Taking the callback out leaves nothing to call on a second tap.
        onYes_.take()();
    });
    bind.button("onClickedClosePopup", [this] {
        closePopup();
        onNo_.take()();
    });
}

void InjuryPopup::setUp() {
    message_.parent().setVisible(true);
    buttonSwitch_.select(kYesNoButtons);
    costLabel_.setText(QorUtils::MakeComma(cost_));
    message_.setText(text(injured_ ? kInjuredMessage : kTiredMessage));
    // Injury wins over tiredness: an injured player with tiredness 40 gets state 2 and
    // kInjuredMessage, and the bar is still set to 40.
    stateSwitch_.select(injured_ ? kInjured : kTired).child(Injury::kTirednessBar).setProgress(tiredness_);
}

}  // namespace pennant
