#pragma once

#include <map>

#include "screens/shop/Shop.h"
#include "shell/CommonScene.h"

namespace pennant {

/// One tab of the shop: its items in two rows, each bought after a confirmation.
class ShopScene : public CommonScene {
private:
    static constexpr int kNoTab = 1;

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applyItemInfo(View grid);
    void applyBp();
    void onClickedItem(Node* button);
    void processItem(const JSONNode& answer, int itemId, View slot);
    void showPurchase(const JSONNode& answer);

    Shop shop_;
    int tab_ = kNoTab;
    View tabSwitch_;
    std::map<int, View> grids_;
    View bpLabel_;
};

}  // namespace pennant
