#pragma once

#include <optional>

#include "api/ApiCallback.h"
#include "screens/scout/trade/TradeController.h"
#include "screens/scout/trade/TradeSearchForm.h"
#include "shell/CommonScene.h"

namespace pennant {

/// Leads through a trade: the players to give, the search, the offers, the talks and the signing.
class TradeScene : public CommonScene {
    using Handler = void (TradeScene::*)(const JSONNode&);

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    /// Shows the step at which the server has the trade, or cancels a search that was left unfinished.
    void checkTradeStatus();
    /// Loads, fills and shows a step's page.
    void moveStepTrade(TradeStatus step);
    void showBackdrop();
    void setTradeBottomBtn();
    void watchNegotiation();
    void checkNowStepTradeTutorial();

    ApiCallback answerTo(Handler handler);
    /// For an answer that takes the trade to its next step.
    ApiCallback advanceTo(TradeStatus step);
    bool processError(const std::string& code, const JSONNode& params);
    void requestProcess();
    void requestInvalid();
    void processTrade(const JSONNode& answer);
    void reload(const JSONNode& answer);

    void onClickedNext();
    void askToNegotiate();
    void onClickedTradeOrder(Node* sender);
    void processQuickCompleteInfo(const JSONNode& answer);
    void processQuickComplete(const JSONNode& answer);
    void onClickedScout(Node* sender);
    void requestScout();
    void processCompletedScout(const JSONNode& answer);
    void processForceCancel(const JSONNode& answer);

    TradeController controller_{*this};
    TradeSearchForm search_;
    TradeStatus step_ = TradeStatus::Register;
    /// The earlier step to which the next state answer leads back.
    std::optional<TradeStatus> requestedStep_;
    /// The player has watched the trade go on, so that its outcome is news.
    bool watched_ = false;
    bool cancelling_ = false;

    View pageSwitch_, backdropSwitch_, orderSwitch_, orderButtons_, confirmSwitch_, remainTime_;
};

}  // namespace pennant
