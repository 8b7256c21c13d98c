#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// The number on the calculator's display: nine digits at most.
class TypedAmount {
public:
    /// The tag of the key "00"; the others have their digit.
    static constexpr int kDoubleZeroKey = 100;

    void press(int key);
    void erase() { value_ /= 10; }
    int value() const { return value_; }

private:
    int value_ = 0;
};

/// The number pad on which a bid is typed. It stays open after a confirmed bid, until its owner closes it.
class CalculatorPopup : public Popup {
public:
    CalculatorPopup(std::string playerName, int lowestBid, int highestBid, Callback<void(int bid)> onBid);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void applyCalculateNum();
    void onClickedOkBtn();

    std::string playerName_;
    int lowestBid_;
    int highestBid_;
    Callback<void(int)> onBid_;
    TypedAmount amount_;
    View okButton_, display_, nameLabel_, lowestLabel_, highestLabel_;
};

/// Tells the player that a bid is below the lowest one, written as given.
void showBidTooLow(const std::string& lowestBid);

}  // namespace pennant
