#pragma once

#include <string>
#include <vector>

#include "screens/live/shop/LiveShop.h"
#include "shell/LiveCommonScene.h"

namespace pennant {

class PackSlot;

/// Also the tags of the shop's tabs.
enum class ShopCategory { Special = 1, CardPack = 2, Exchange = 3 };

/// Sells card packs, gives some away, and exchanges LP for AP.
class LiveShopScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

    void setShopCategory(ShopCategory category);

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void applyCardPackItems(View grid, const std::vector<LiveItem>& packs);
    /// Special packs first; null when neither grid has it.
    PackSlot* findSlot(int itemId) const;
    void onClickedInfo(Node* toggle);
    void questionBuyItem(int itemId, const std::string& paymentType);
    void processBuyItem(const JSONNode& answer);
    void processFreeItem(const JSONNode& answer);

    void applyExchangeCategory();
    void processExchange(const JSONNode& answer);
    void applyBars(const JSONNode& answer);

    LiveShop shop_;

    View tabs_;
    View tabSwitch_;
    View specialGrid_;
    View cardPackGrid_;
    View lpLine_;
    View apLine_;
    View exchangeButton_;
    View exchangeTimeLabel_;
    View exchangeAnimation_;
};

}  // namespace pennant
