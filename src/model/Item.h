#pragma once

#include <array>
#include <string>

namespace pennant {

class JSONNode;

/// An item of the shop's catalogue or of a refill offer.
struct Item {
    explicit Item(const JSONNode& json);

    int itemId = 0;
    std::string itemAttrCode;
    std::string name;
    std::string descr;
    /// "BP" or "CASH".
    std::string paymentType;
    int bp = 0;
    int ap = 0;
    int cash = 0;
    std::string itemType;
    int cnt = 0;
    int period = 0;
    int bonusAmount = 0;
    std::string bonusEndDate;
    std::string imgPath;
    bool buyable = false;
    bool bonus = false;
    int saleAmount = 0;
    /// The price in cash during a sale.
    int saleVal = 0;
    /// New, sale, event, hit and best; an item that cannot be bought has none.
    std::array<bool, 5> badges{};
};

}  // namespace pennant
