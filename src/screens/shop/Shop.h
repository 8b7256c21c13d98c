#pragma once

#include <map>
#include <vector>

#include "model/Item.h"

namespace pennant {

/// The general-manager shop's catalogue. Tabs are the values of `ShopTab`.
struct Shop {
    Shop() = default;
    explicit Shop(const JSONNode& answer);

    /// In the server's order; none for a tab that sells nothing.
    const std::vector<Item>& itemsOf(int tab) const;
    /// Null when the tab has no such item.
    const Item* find(int tab, int itemId) const;
    /// Each badge that any item of the tab wears.
    decltype(Item::badges) badgesOf(int tab) const;

    std::map<int, std::vector<Item>> tabs;
};

bool isPaidInBp(const Item& item);
/// Only prices in cash are ever cut.
bool isOnSale(const Item& item);
/// What the item's slot shows and the player pays, in the item's currency.
int priceOf(const Item& item);

}  // namespace pennant
