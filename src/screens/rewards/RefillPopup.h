#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/Json.h"
#include "model/Item.h"
#include "shell/Openers.h"
#include "shell/Popup.h"

namespace pennant {

/// What the server offers a club that is out of energy or tickets: a full charge for cash, or its own items.
struct Refill {
    explicit Refill(const JSONNode& json);

    int chargeConsumeCash = 0;
    /// On the game clock.
    std::int64_t resetDate = 0;
    bool isFullCharge = false;
    /// Both by item code.
    std::map<std::string, Item> items;
    std::map<std::string, int> ownItems;
};

class RefillPopup : public Popup {
public:
    RefillPopup(Refill offer, RefillType type);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void applyFullCharge();
    void applyItems();
    const char* chargeType() const { return type_ == RefillType::Energy ? "ENERGY" : "TICKET"; }
    void onClickedOkBtn();
    void onClickedItem(Node* sender);
    void processBuyItem(const JSONNode& answer);
    bool processError();
    void requestReset();
    void processReset(const JSONNode& answer);
    bool processResetError();

    Refill offer_;
    RefillType type_;
    /// The reset time whose passing the server has been asked about.
    std::optional<std::int64_t> refreshedFor_;
    View viewSwitch_, gaugeSwitch_, grid_, noItems_, energyNode_, ticketNode_, remainTime_, price_;
};

}  // namespace pennant
