#include "screens/profile/InjuryPopup.h"

#include "model/TeamPlayer.h"
#include "services/QorUtils.h"
#include "services/Texts.h"

namespace pennant {
namespace {

constexpr TextId kInjuredMessage{28};
constexpr TextId kTiredMessage{29};
enum StateCase { kTired = 1, kInjured = 2 };
constexpr int kTirednessBar = 0;

}  // namespace

InjuryPopup::InjuryPopup(const TeamPlayer& player, int cost, Callback<> onYes)
    : Popup("server/ccbi/popup/InjuryPopup.ccbi"),
      injured_(player.isInjured()),
      tiredness_(player.tiredness),
      cost_(cost),
      onYes_(std::move(onYes)) {}

void InjuryPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPopupContentLabel", message_);
    bind.member("pCcbiInjurySwitch", stateSwitch_);
    bind.member("pCcbiApLabel", costLabel_);
    bind.button("onClickedOkBtn", [this] {
        closePopup();
        onYes_.take()();
    });
}

void InjuryPopup::setUp() {
    costLabel_.setText(QorUtils::MakeComma(cost_));
    message_.setText(text(injured_ ? kInjuredMessage : kTiredMessage));
    stateSwitch_.select(injured_ ? kInjured : kTired).child(kTirednessBar).setProgress(tiredness_);
}

}  // namespace pennant
