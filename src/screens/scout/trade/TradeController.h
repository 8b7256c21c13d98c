#pragma once

#include "screens/scout/trade/Trade.h"
#include "widget/View.h"

namespace pennant {

class Bindings;
class LayoutOwner;

/// Holds the trade and fills the pages that show its players. Each `apply` wants its page loaded.
class TradeController : public virtual Trackable {
public:
    explicit TradeController(LayoutOwner& owner) : owner_(owner) {}

    void declareBindings(Bindings& bind);
    void setTradeInfo(const JSONNode& answer);
    const Trade& trade() const { return trade_; }

    /// Shows the box with no player registered.
    void applyRegisterMyPlayerList();
    const std::vector<int>& getRegisterPlayerId() const { return selection_.registered; }

    /// Lists the offers and selects the first.
    void applyTradePlayerList();
    /// Null when there is none.
    const TradePlayer* selectedOffer() const { return selectedId_ ? trade_.getTradePlayer(*selectedId_) : nullptr; }

    /// Shows who is given and who is taken, and how the talks stand.
    void applyNegotiationInfo();
    /// The next agreement gets its ceremony again.
    static void forgetPlayerAppeared();

private:
    void togglePlayer(Node* button);
    void showSelection();
    void showBoxCell(View cell, std::size_t index);
    void selectOffer(int playerId);
    void finishedAppearedTradePlayerSlot();
    void applyNegotiationPlayer();

    LayoutOwner& owner_;
    Trade trade_;
    TradeSelection selection_;
    std::optional<int> selectedId_;
    int offersAppeared_ = 0;

    View boxGrid_, emptyBox_, registeredSlots_, boxCount_, boxLimit_;
    View offerGrid_, noOffers_, offerCard_, messageSwitch_, addPrice_;
    View negotiationSwitch_, givenSlots_, takenCard_, requiredAp_;
};

}  // namespace pennant
