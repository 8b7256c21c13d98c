#pragma once

#include "model/Main.h"
#include "screens/scout/DeadlineWatch.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The way to the draft, to trades and to the free-agent market, with the state of each.
class ScoutLobbyScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void setTradeOpen(bool open);
    void setMarketOpen(bool open);
    void endOpening();
    void processRequest(const JSONNode& answer);
    void watchDeadlines();
    void applyLeftTime();

    ScoutLobby lobby_;
    bool tradeOpen_ = false;
    bool marketOpen_ = false;
    DeadlineWatch tradeDeadline_, marketDeadline_;
    TouchBlock block_;

    View draftSwitch_, draftTime_;
    View tradeSwitch_, tradeTime_, tradeButton_, tradeLock_;
    View marketSwitch_, marketResultSwitch_, marketButton_, marketLock_, marketLockReason_;
};

}  // namespace pennant
