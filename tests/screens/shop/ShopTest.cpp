/*
 * Checks what shop items cost and which badges a tab shows, using one small catalogue whose four
 * items differ in payment, sale and buyable.
 */
#include "screens/shop/Shop.h"

#include <gmock/gmock.h>

#include "base/Json.h"
#include "shell/HandOver.h"

namespace pennant {
namespace {

const char* const kCatalogue = R"({"items": {"SKILL": [
    {"itemId": 1, "paymentType": "CASH", "cash": 80, "saleVal": 60, "sale": true, "buyable": true},
    {"itemId": 2, "paymentType": "CASH", "cash": 80, "saleVal": 60, "best": true, "buyable": true},
    {"itemId": 3, "paymentType": "BP", "bp": 500, "saleVal": 60, "sale": true, "buyable": true},
    {"itemId": 4, "cash": 80, "saleVal": 60, "sale": true, "new": true}]}})";

TEST(Shop, OnlyACashItemThatCanBeBoughtCostsItsSalePrice) {
    const Shop shop(JSONNode::parse(kCatalogue).value());
    std::vector<int> prices;
    for (const Item& item : shop.itemsOf(kShopTabSkill)) prices.push_back(priceOf(item));
    // The sale price of 60 needs all three: item 2 is not on sale, item 3 is paid in BP and item 4
    // cannot be bought.
    EXPECT_THAT(prices, testing::ElementsAre(60, 80, 500, 80));
}

TEST(Shop, ATabWearsTheBadgesOfWhatCanBeBoughtInIt) {
    const Shop shop(JSONNode::parse(kCatalogue).value());
    // The two badges come from items 1 to 3. Item 4 is new but not buyable, so its badge stays
    // off.
    EXPECT_THAT(shop.badgesOf(kShopTabSkill), testing::ElementsAre(false, true, false, false, true));
    EXPECT_THAT(shop.badgesOf(kShopTabAp), testing::Each(false));
    EXPECT_EQ(shop.find(kShopTabCash, 1), nullptr);
}

}  // namespace
}  // namespace pennant
