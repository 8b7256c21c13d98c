/*
 * Reads the shop's packs, purchases and exchange terms from an answer and decides what a pack
 * offers at a given moment. LiveItem knows the terms of sale and ItemCoolTime what was bought;
 * coolTimeOf joins them by item id, and the result is passed to the item's checks. The current
 * time comes in as an argument.
 */
#include "screens/live/shop/LiveShop.h"

#include <algorithm>

#include "base/Json.h"

namespace pennant {

ItemCoolTime::ItemCoolTime(const JSONNode& json)
    : itemId(json["itemId"].asInt()), buyCnt(json["buyCnt"].asInt()), resetDate(json["resetDate"].asInt64()) {}

LiveItem::LiveItem(const JSONNode& json)
    : itemId(json["itemId"].asInt()),
      lp(json["lp"].asInt()),
      cash(json["cash"].asInt()),
      cooltime(json["cooltime"].asInt()),
      freeCooltime(json["freeCooltime"].asInt()),
      maxBuyCnt(json["maxBuyCnt"].asInt(-1)),
      endDate(json["endDate"].asInt64()),
      itemAttrCode(json["itemAttrCode"].asText()),
      paymentType(json["paymentType"].isNull() ? "BOTH" : json["paymentType"].asText()),
      name(json["name"].asText()),
      descr(json["descr"].asText()),
      descr2(json["descr2"].asText()),
      imgPath(json["imgPath"].asText()) {
    // The text "null" counts as no image, so that a test for an empty path is enough elsewhere.
    if (imgPath == "null") imgPath.clear();
}

bool LiveItem::checkPossibleBuyItem(const std::optional<ItemCoolTime>& bought) const {
    // With a limit of 3, a pack is listed at 2 purchases and gone at 3. With a limit of 0 it is
    // listed only while it has no purchase record.
    return maxBuyCnt < 0 || !bought || (maxBuyCnt > 0 && bought->buyCnt < maxBuyCnt);
}

bool LiveItem::isCooling(const std::optional<ItemCoolTime>& bought, std::int64_t now) const {
    return hasCoolTime() && bought && bought->resetDate > now;
}

BuyView LiveItem::buyView(const std::optional<ItemCoolTime>& bought, std::int64_t now) const {
    // The free case is tested first, so price and waiting matter only during the cool time. With a
    // resetDate of 1000, the pack is cooling at 999 and free at 1000.
    if (hasCoolTime() && !isCooling(bought, now)) return BuyView::Free;
    if (hasCoolTime() && itemAttrCode == "LIVE_PIT_PROB_PLAYER") return BuyView::Waiting;
    return paymentType == "LP" ? BuyView::Lp : paymentType == "CASH" ? BuyView::Cash : BuyView::Both;
}

ExchangeInfo::ExchangeInfo(const JSONNode& json)
    : lp(json["lp"].asInt()), ap(json["ap"].asInt()), resetDate(json["resetDate"].asInt64()) {}

LiveShop::LiveShop(const JSONNode& json)
    : specialPacks(listOf<LiveItem>(json["liveItems"]["LIVE_SPECIAL"])),
      cardPacks(listOf<LiveItem>(json["liveItems"]["LIVE_CARD_PACK"])) {
    setCoolTimeMap(json);
    setExchangeInfo(json);
}

void LiveShop::setCoolTimeMap(const JSONNode& answer) {
    // Emptied first, so an item that the new answer leaves out loses its old record.
    coolTimes.clear();
    for (const ItemCoolTime& entry : listOf<ItemCoolTime>(answer["teamItemAttrs"])) {
        coolTimes.insert_or_assign(entry.itemId, entry);
    }
}

void LiveShop::setExchangeInfo(const JSONNode& answer) {
    if (answer["exchangeInfo"].hasValue()) exchange.emplace(answer["exchangeInfo"]);
}

std::optional<ItemCoolTime> LiveShop::coolTimeOf(int itemId) const {
    const auto found = coolTimes.find(itemId);
    return found == coolTimes.end() ? std::nullopt : std::optional(found->second);
}

bool LiveShop::checkIsFreeCardPack(std::int64_t now) const {
    return std::ranges::any_of(cardPacks, [&](const LiveItem& pack) {
        const std::optional<ItemCoolTime> bought = coolTimeOf(pack.itemId);
        return pack.checkPossibleBuyItem(bought) && bought && bought->resetDate <= now;
    });
}

}  // namespace pennant
