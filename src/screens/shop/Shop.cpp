/*
 * Reads the shop's items into one list per tab and answers questions about badges and prices. The
 * price rules build on each other: the currency decides whether a sale can apply, and the sale
 * decides the price.
 */
#include "screens/shop/Shop.h"

#include <algorithm>

#include "base/Find.h"
#include "base/Json.h"
#include "shell/HandOver.h"

namespace pennant {
namespace {

constexpr std::size_t kSaleBadge = 1;

}  // namespace

Shop::Shop(const JSONNode& answer)
    : tabs{{kShopTabAp, listOf<Item>(answer["items"]["AP"])},
           {kShopTabTeam, listOf<Item>(answer["items"]["TEAM"])},
           {kShopTabSkill, listOf<Item>(answer["items"]["SKILL"])}} {}

const std::vector<Item>& Shop::itemsOf(int tab) const {
    // A static empty list lets the method return a reference even for an unknown tab.
    static const std::vector<Item> kNone;
    const auto found = tabs.find(tab);
    return found == tabs.end() ? kNone : found->second;
}

const Item* Shop::find(int tab, int itemId) const {
    const std::vector<Item>& items = itemsOf(tab);
    return findBy(items, itemId, &Item::itemId);
}

decltype(Item::badges) Shop::badgesOf(int tab) const {
    decltype(Item::badges) badges{};
    for (const Item& item : itemsOf(tab))
        std::ranges::transform(badges, item.badges, badges.begin(), std::logical_or());
    return badges;
}

bool isPaidInBp(const Item& item) {
    return item.paymentType == "BP";
}

bool isOnSale(const Item& item) {
    return !isPaidInBp(item) && item.badges[kSaleBadge];
}

// With cash 500 and saleVal 300, an item wearing the sale badge costs 300, otherwise 500; a BP
// item costs its bp either way.
int priceOf(const Item& item) {
    if (isPaidInBp(item)) return item.bp;
    return isOnSale(item) ? item.saleVal : item.cash;
}

}  // namespace pennant
