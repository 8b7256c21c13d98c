#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// A pack's purchases since its last reset, and when the next reset comes.
struct ItemCoolTime {
    explicit ItemCoolTime(const JSONNode& json);

    int itemId = 0;
    int buyCnt = 0;
    std::int64_t resetDate = 0;
};

/// What a pack offers to press; also the cases of its slot's switch.
enum class BuyView { Both = 0, Lp = 1, Cash = 2, Free = 4, Waiting = 5 };

/// A card pack on sale.
struct LiveItem {
    explicit LiveItem(const JSONNode& json);

    bool hasCoolTime() const { return cooltime > 0 || freeCooltime > 0; }
    /// Whether the pack is listed at all.
    bool checkPossibleBuyItem(const std::optional<ItemCoolTime>& bought) const;
    bool isCooling(const std::optional<ItemCoolTime>& bought, std::int64_t now) const;
    BuyView buyView(const std::optional<ItemCoolTime>& bought, std::int64_t now) const;

    int itemId = 0;
    int lp = 0;
    int cash = 0;
    int cooltime = 0;
    int freeCooltime = 0;
    /// Purchases until the reset; below 0 there is no limit.
    int maxBuyCnt = -1;
    /// When the sale ends; 0 for never.
    std::int64_t endDate = 0;
    std::string itemAttrCode;
    /// "LP", "CASH", "BOTH", or empty for a free pack.
    std::string paymentType;
    std::string name;
    /// Rich texts: a line or two, and the details.
    std::string descr;
    std::string descr2;
    std::string imgPath;
};

struct ExchangeInfo {
    explicit ExchangeInfo(const JSONNode& json);

    int lp = 0;
    int ap = 0;
    /// 0 while the exchange is available.
    std::int64_t resetDate = 0;
};

struct LiveShop {
    LiveShop() = default;
    explicit LiveShop(const JSONNode& json);

    /// Replaces the cool times by the answer's "teamItemAttrs".
    void setCoolTimeMap(const JSONNode& answer);
    /// Takes the answer's "exchangeInfo", if it has one.
    void setExchangeInfo(const JSONNode& answer);

    std::optional<ItemCoolTime> coolTimeOf(int itemId) const;
    /// Whether a card pack's wait has run out.
    bool checkIsFreeCardPack(std::int64_t now) const;

    std::vector<LiveItem> specialPacks;
    std::vector<LiveItem> cardPacks;
    /// By item id.
    std::map<int, ItemCoolTime> coolTimes;
    std::optional<ExchangeInfo> exchange;
};

}  // namespace pennant
