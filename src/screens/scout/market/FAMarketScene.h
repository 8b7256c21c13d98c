#pragma once

#include <optional>

#include "screens/scout/DeadlineWatch.h"
#include "screens/scout/ScoutPresenters.h"
#include "screens/scout/market/FAMarketController.h"
#include "shell/CommonScene.h"

namespace pennant {

class CalculatorPopup;

/// The free-agent auction: a tab for bidding and its results, and one for selling a player of the club.
class FAMarketScene : public CommonScene {
    /// What the selling tab's panel shows.
    enum class Panel { Nobody = -1, Candidate = 0, OnSale = 1, Sold = 2 };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onClickedBottomBtn(int tag) override;

    void requestList();
    void reloadSoon();
    void processList(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);

    // Bidding
    void setRecruitLayer();
    void showSquadSize();
    void closeCalculator();
    void onClickedBid(Node* sender);
    void finishedCalculate(int bid);
    void processBidPlayer(const JSONNode& answer);
    /// Remembers the entry of a button; false for one that has none.
    bool chooseEntry(Node* sender);
    void processScout(const JSONNode& answer);
    void processReturn(const JSONNode& answer);
    void completedScoutReturnPlayer();

    // Selling
    void setRequestLayer();
    View visibleRequestPlayer(Panel panel);
    void showCandidate();
    void showCurrentSale(const FAPlayer& sale);
    void showCompletedSale(const FAPlayer& sale);
    void onClickedPlayerCard(Node* sender);
    void onClickedRegisterBtn();
    void onClickedReceipt();
    void processGetAp(const JSONNode& answer);

    FAMarketController controller_{*this};
    int selectedMarketId_ = 0;
    std::optional<int> candidateId_;
    Weak<CalculatorPopup> calculator_;
    DeadlineWatch roundDeadline_, saleDeadline_;

    SquadSize squadSize_;
    View tabSwitch_, bidTimeSwitch_, roundTime_, recruitSwitch_, recruitGrid_;
    View panelSwitch_, cardSwitch_, statSwitch_, completedSaleSwitch_, saleTime_, registerButton_;
    View candidateScroll_, candidateGrid_, candidateDim_, noCandidates_;
};

}  // namespace pennant
