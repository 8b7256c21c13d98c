/*
 * A keypad collects a bid digit by digit, and after each key the display and the OK button are
 * redrawn from the running number. OK checks that number against the two bounds given at
 * construction. Only a bid within them leads to a yes/no question, and a yes hands the bid to the
 * owner's callback.
 */
#include "screens/scout/market/CalculatorPopup.h"

#include <algorithm>

#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"

namespace pennant {
namespace {

constexpr std::int64_t kLargestAmount = 999'999'999;

constexpr TextId kAskToBid{50};
constexpr TextId kBidTooLow{51};
constexpr TextId kBidTooHigh{69};

}  // namespace

void TypedAmount::press(int key) {
    // Worked out in 64 bits because the step can pass the range of an int before it is capped:
    // 999,999,999 with "00" gives 99,999,999,900. Anything past nine digits becomes all nines, so
    // 123,456,789 followed by 5 shows 999,999,999.
    const std::int64_t typed = key == kDoubleZeroKey ? std::int64_t{value_} * 100 : std::int64_t{value_} * 10 + key;
    value_ = static_cast<int>(std::min(typed, kLargestAmount));
}

CalculatorPopup::CalculatorPopup(std::string playerName, int lowestBid, int highestBid, Callback<void(int)> onBid)
    : Popup("server/ccbi/fa_market/cal_pop.ccbi"),
      playerName_(std::move(playerName)),
      lowestBid_(lowestBid),
      highestBid_(highestBid),
      onBid_(std::move(onBid)) {}

void CalculatorPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPopUpBtn", okButton_);
    bind.member("pCcbiNumLabel", display_);
    bind.member("pCcbiNameLabel", nameLabel_);
    bind.member("pCcbiLowestLabel", lowestLabel_);
    bind.member("pCcbiHighestLabel", highestLabel_);
    bind.button("onClickedOkBtn", &CalculatorPopup::onClickedOkBtn);
    bind.button("onClickedCalculator", [this](Node* key) {
        amount_.press(key->tag());
        applyCalculateNum();
    });
    bind.button("onClickedDelete", [this] {
        amount_.erase();
        applyCalculateNum();
    });
}

void CalculatorPopup::setUp() {
    nameLabel_.setText(playerName_);
    lowestLabel_.setText(QorUtils::MakeComma(lowestBid_));
    highestLabel_.setText(QorUtils::MakeComma(highestBid_));
    applyCalculateNum();
}

void CalculatorPopup::applyCalculateNum() {
    display_.setText(QorUtils::MakeComma(amount_.value()));
    // Zero counts as nothing typed, so OK is off at first and again once the last digit is erased.
    okButton_.setEnabled(amount_.value() != 0);
}

void CalculatorPopup::onClickedOkBtn() {
    const int bid = amount_.value();
    // Both bounds are themselves allowed. With bounds of 0 and 0, any amount that can be confirmed
    // is too high.
    if (bid > highestBid_) {
        showMessage(text(kBidTooHigh, highestBid_));
    } else if (bid < lowestBid_) {
        showBidTooLow(std::to_string(lowestBid_));
    } else {
        const std::string language = LanguageController::getCurrentLanguage();
        const bool nameFirst = language == "KO" || language == "JA";
        askYesNo(nameFirst ? text(kAskToBid, playerName_, bid) : text(kAskToBid, bid, playerName_),
                 {this, [this, bid] { onBid_(bid); }});
    }
}

void showBidTooLow(const std::string& lowestBid) {
    showMessage(text(kBidTooLow, lowestBid));
}

}  // namespace pennant
