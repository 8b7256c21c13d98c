/*
 * Leads to the draft, trades and the free-agent market, and keeps their states current. `setUp`
 * stores the answer before it opens an entry, because `setTradeOpen` and `setMarketOpen` already
 * read `lobby_` through `watchDeadlines`. From then on `applyLeftTime` derives the switches from
 * the clock in each frame, while a trade or market deadline that passes asks for a new answer,
 * which `processRequest` stores before it sets the watches again. An entry reached for the first
 * time stays locked until its opening timeline, started in `onOpened`, has ended.
 */
#include "screens/scout/ScoutLobbyScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "platform/QorUserDefault.h"
#include "screens/scout/ScoutLobbyStates.h"
#include "services/GameContext.h"
#include "shell/Countdown.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr int kTradeLeagueGrade = 20;
constexpr int kMarketLeagueGrade = 30;
/// Settings: the entry's opening has been shown.
constexpr const char* kTradeOpenKey = "tradeOpen";
constexpr const char* kMarketOpenKey = "faOpen";

bool isTradeTutorialAtStart() {
    return TutorialController::getTutorialStep(kTutorialTrade) == TutorialController::kFirstStep;
}

bool isFirstRunOver() {
    return TutorialController::checkInitOrUnitTutorial(kTutorialScout);
}

}  // namespace

void ScoutLobbyScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiDraftSwitch", draftSwitch_);
    bind.member("pCcbiDraftTimeLabel", draftTime_);
    bind.member("pCcbiTradeSwitch", tradeSwitch_);
    bind.member("pCcbiTradeTimeLabel", tradeTime_);
    bind.member("pCcbiTradeBtn", tradeButton_);
    bind.member("pCcbiTradeLock", tradeLock_);
    bind.member("pCcbiFaSwitch1", marketSwitch_);
    bind.member("pCcbiFaSwitch2", marketResultSwitch_);
    bind.member("pCcbiFaBtn", marketButton_);
    bind.member("pCcbiFaLock", marketLock_);
    bind.member("pCcbiFaLockSwitch", marketLockReason_);

    bind.button("onClickedDraft", [this] { leaveTo(SceneIndex::Draft); });
    bind.button("onClickedTrade", [this] { leaveTo(SceneIndex::Trade); });
    bind.button("onClickedFAMarket", [this] { leaveTo(SceneIndex::FAMarket); });

    bind.timeline("ccbEndTradeOpenAniCallback", [this] {
        endOpening();
        setTradeOpen(true);
        // The first run's word on the draft keeps the screen until that run is over.
        if (isTradeTutorialAtStart() && isFirstRunOver()) TutorialController::checkTutorial(kTutorialTrade);
    });
    bind.timeline("ccbEndFaOpenAniCallback", [this] {
        endOpening();
        setMarketOpen(true);
    });
}

void ScoutLobbyScene::setUp(const JSONNode& answer) {
    lobby_ = ScoutLobby(answer);
    const int grade = topBar().team().leagueGrade;
    // The grade alone isn't enough: at grade 25 with the key unset, trade stays locked here and
    // `onOpened` plays its opening.
    setTradeOpen(grade >= kTradeLeagueGrade && QorUserDefault::getBoolForKey(kTradeOpenKey));
    setMarketOpen(grade >= kMarketLeagueGrade && QorUserDefault::getBoolForKey(kMarketOpenKey));
    // When both entries are due to open, the market waits its turn.
    marketLockReason_.select(grade >= kMarketLeagueGrade && !tradeOpen_);
    everyFrame([this](float) { applyLeftTime(); });
}

void ScoutLobbyScene::onOpened() {
    const int grade = topBar().team().leagueGrade;
    // At most one opening is played per visit. At grade 30 with neither key set, trade opens now
    // and the market on a later visit, since its key is left unmarked.
    if (grade >= kTradeLeagueGrade && QorUserDefault::markOnce(kTradeOpenKey)) {
        block_.block();
        root().play("TradeOpen");
    } else if (grade >= kMarketLeagueGrade && QorUserDefault::markOnce(kMarketOpenKey)) {
        block_.block();
        root().play("FaOpen");
    } else {
        playOpening();
        // A trade that opened during the first run has its first word now.
        if (tradeOpen_ && isFirstRunOver() && isTradeTutorialAtStart())
            TutorialController::checkTutorial(kTutorialTrade);
    }

    if (isFirstRunOver()) return;
    block_.block();
    atNextFrame([this] {
        block_.lift();
        TutorialController::checkTutorial(kTutorialScout);
    });
}

void ScoutLobbyScene::endOpening() {
    block_.lift();
    root().play("Untitled Timeline");
}

void ScoutLobbyScene::setTradeOpen(bool open) {
    tradeOpen_ = open;
    tradeButton_.setEnabled(open);
    tradeLock_.setVisible(!open);
    watchDeadlines();
}

void ScoutLobbyScene::setMarketOpen(bool open) {
    marketOpen_ = open;
    marketButton_.setEnabled(open);
    marketLock_.setVisible(!open);
    watchDeadlines();
}

void ScoutLobbyScene::processRequest(const JSONNode& answer) {
    lobby_ = ScoutLobby(answer);
    watchDeadlines();
}

void ScoutLobbyScene::watchDeadlines() {
    // Comes first because the test of the trade switch's visibility below needs the state it sets.
    applyLeftTime();
    const Callback<> reload{this, [this] { GameApi::getScoutLobby({this, &ScoutLobbyScene::processRequest}); }};
    // Needs no reload: the draft's entry changes by the clock alone in `applyLeftTime`.
    showTimeLeft(draftTime_, lobby_.draftNextRefreshTime);

    // Ends a countdown left from an earlier answer, in case trade is no longer waiting and none
    // replaces it.
    stopCountdown(tradeTime_.node());
    if (tradeSwitch_.isVisible() && tradeEntryOf(lobby_, GameContext::getInstance()->time) == TradeEntry::Waiting)
        tradeDeadline_.countDown(tradeTime_, lobby_.tradeEndTime, reload);
    if (marketOpen_) {
        // The later time ends the present phase: with bids next at 300 and the auction next at
        // 200, the entry shows the break, and the reload waits for 300.
        const std::int64_t later = std::max(lobby_.faMarketBidNextTime, lobby_.faMarketAuctionNextTime);
        marketDeadline_.wait(marketSwitch_, later, reload);
    }
}

void ScoutLobbyScene::applyLeftTime() {
    const std::int64_t now = GameContext::getInstance()->time;
    draftSwitch_.setVisible(isFirstRunOver()).select(draftEntryOf(lobby_, now));
    // Hidden while the trade tutorial is at its first step, so `watchDeadlines` starts no trade
    // countdown then either.
    tradeSwitch_.setVisible(tradeOpen_ && !isTradeTutorialAtStart());
    if (const auto entry = tradeEntryOf(lobby_, now)) tradeSwitch_.select(*entry);
    marketSwitch_.setVisible(marketOpen_).select(marketEntryOf(lobby_));
    marketResultSwitch_.setVisible(marketOpen_).select(marketResultOf(lobby_));
}

}  // namespace pennant
