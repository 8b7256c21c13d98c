#pragma once

#include <vector>

#include "model/LiveSlots.h"
#include "screens/live/binder/UpgradeController.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"
#include "widget/QorCoverPageScroll.h"

namespace pennant {

/// The user's cards of one player on a carousel; copies and LP turn the one in front into its next grade.
class PlayerUpgradePopup : public LivePopup {
public:
    PlayerUpgradePopup(PlayerCards player, UpgradeController rules, LiveLineUp roster, Callback<> onUpgraded);

private:
    using Card = std::shared_ptr<LivePlayer>;

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    /// Null when there are no pages.
    Card currentCard() const;
    bool isInRoster(const LivePlayer& card) const;
    void applyPlayerCard(std::int64_t focusCardId);
    void checkCoverScroll();
    void animateGrades();
    void onClickedPlayerCard();
    void onClickedUpgrade();
    void checkMyLPForUpgrade(const Card& card);
    void processUpgrade(const Card& card, const JSONNode& answer);
    void refreshByUpgrade();

    PlayerCards player_;
    UpgradeController rules_;
    LiveLineUp roster_;
    Callback<> onUpgraded_;
    /// The card of each page.
    std::vector<Card> pages_;
    TouchBlock block_;
    Ref<QorCoverPageScroll> carousel_;
    View upgradeButton_;
    View lockedNode_;
};

}  // namespace pennant
