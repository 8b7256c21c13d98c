#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/Roster.h"
#include "screens/roster/SavingScene.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// The batting orders with and without a designated hitter. Both are saved on every way out.
class BattingOrderScene : public SavingScene {
    /// Also the tags of the two buttons.
    enum OrderType { kDhOrder, kNoDhOrder };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    std::vector<int>& shownOrder() { return type_ == kDhOrder ? roster_.dhOrder : roster_.noDhOrder; }
    void applyBattingOrderList(OrderType type);
    void applyBattingOrder();
    void slideIn();

    void onClickedDhOrderType(Node* sender);
    void onClickedBattingOrder(Node* sender);
    void applyChangeBattingOrder(int first, int second);

    void armSave();
    void requestResultBattingOrder();
    void processSaved(const JSONNode& answer);

    TeamRoster roster_;
    /// The answer's "roster", which goes back as it came.
    std::string resultRoster_;
    OrderType type_ = kDhOrder;
    std::optional<int> firstRow_;
    StagedReveal reveal_;
    TouchBlock block_;

    View grid_, orderMark_, lock_, empty_;
};

}  // namespace pennant
