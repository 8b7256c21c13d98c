#pragma once

#include <optional>

#include "screens/live/shop/LiveShop.h"
#include "widget/View.h"

namespace pennant {

/// Fills one pack's slot in the shop and runs its timers. It is the slot's child, so they end when the slot goes.
class PackSlot : public Node {
public:
    /// The slot and its buttons take the item id as their tag.
    static void fill(View slot, const LiveItem& item, std::optional<ItemCoolTime> bought, bool oddColumn);
    /// Null for an empty view.
    static PackSlot* of(View slot);

    explicit PackSlot(LiveItem item) : item_(std::move(item)) {}

    const LiveItem& item() const { return item_; }
    /// Shows the price or the wait, and the purchases left; a pack that is used up leaves its grid.
    void setBought(std::optional<ItemCoolTime> bought);
    void showInfo(bool shown);

private:
    View slot() const { return parent(); }
    void applyTexts();
    void setPaymentToBtn();
    void setLimitTime();
    void setCoolTime();
    void setBuyCnt();
    void leaveGrid();

    LiveItem item_;
    std::optional<ItemCoolTime> bought_;
};

/// Lays a grid's packs out from the start, or says that it has none.
void refreshShelf(View grid);

}  // namespace pennant
