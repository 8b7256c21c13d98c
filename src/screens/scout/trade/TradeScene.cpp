/*
 * Leads a trade from registering players through search, offers and negotiation to the signing.
 * Most answers pass through the controller's `setTradeInfo` first and `moveStepTrade` next, which
 * loads and fills the page, then sets the backdrop, the bottom bar and the timers from `step_`.
 * `processTrade` compares the step on screen with the server's status and decides whether to move
 * at all. While a negotiation runs, a countdown ends in polling that goes through the same method.
 */
#include "screens/scout/trade/TradeScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/scout/trade.h"
#include "platform/PlayGames.h"
#include "player/ScoutResultPopups.h"
#include "screens/scout/DeadlineWatch.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/CommonPopup.h"
#include "shell/Countdown.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

using enum TradeStatus;

constexpr int kTradeHelp = 10;
// Seconds between two polls once the countdown has run out.
constexpr float kPollSeconds = 7;
constexpr const char* kPollTimer = "poll";

constexpr TextId kAskToNegotiate{186};
constexpr TextId kAskToCancelDuplicate{187};
constexpr TextId kAskToFinishNow{815};
constexpr TextId kAskToGiveUp{816};
constexpr TextId kAskToPay{818};
constexpr TextId kNotNegotiable{826};

/// By step; the outcomes share the negotiation's.
constexpr const char* kPages[] = {
    "server/ccbi/trade_01/trade_register_.ccbi", "server/ccbi/trade_01/trade_search_01_.ccbi",
    "server/ccbi/trade_01/trade_search_02_.ccbi", "server/ccbi/trade_01/trade_player_select_.ccbi",
    "server/ccbi/trade_01/trade_nego_.ccbi"};

enum Backdrop { kPlain = 0, kSearching = 1, kCelebration = 4 };
/// Values of the order switch besides the steps from the negotiation on.
enum OrderState { kStepButtons = 0, kAwaitingAnswer = 7 };
enum ConfirmState { kNext = 0, kNegotiate = 3 };
/// The tags of the bar's two ways to sign the player found.
enum ScoutButton { kSign = 0, kPayAndSign = 1 };
namespace Order = layouts::TradeScene;

/// By step of the trade: the last tutorial step that belongs to it, and how many lie before it.
struct TutorialStage {
    int lastStep;
    int stepsBefore;
};
// Indexed by step from `Register` to `Negotiating`, so later steps must not be looked up here.
constexpr TutorialStage kTutorialStages[] = {{3, 1}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};

}  // namespace

void TradeScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTradeSwitch", pageSwitch_);
    bind.member("pCcbiAnimSwitch", backdropSwitch_);
    bind.member("pCcbiOrderBottomSwitch", orderSwitch_);
    bind.member("pCcbiOrderButtons", orderButtons_);
    bind.member("pCcbiTradeConfirmSwitch", confirmSwitch_);
    bind.optionalMember("pCcbiNegoRemainTimeLabel", remainTime_);
    controller_.declareBindings(bind);
    search_.declareBindings(bind);

    bind.button("onClickedNext", &TradeScene::onClickedNext);
    bind.button("onClickedTradeOrder", &TradeScene::onClickedTradeOrder);
    bind.button("onClickedScout", &TradeScene::onClickedScout);
    bind.button("onClickedQuickComplete",
                [this] { GameApi::quickCompleteNegotiationInfo(answerTo(&TradeScene::processQuickCompleteInfo)); });
    bind.button("onClickedCancelScout", [this] {
        askYesNo(text(kAskToGiveUp), {this, [this] { GameApi::tradeCancelScout(answerTo(&TradeScene::reload)); }});
    });
}

void TradeScene::setUp(const JSONNode& answer) {
    addHelpButton(kTradeHelp);
    controller_.setTradeInfo(answer);
    // The tutorial is not checked here but in `onOpened`, after the first page has been set up.
    checkTradeStatus();
}

void TradeScene::onOpened() {
    checkNowStepTradeTutorial();
}

// A trade found in the `Club` state is not resumed: page and bar are hidden and the trade is
// invalidated. The reload that follows comes back here with the new status and shows them again.
void TradeScene::checkTradeStatus() {
    const TradeStatus step = controller_.trade().getTradeStatus();
    const bool isLeftOver = step == Club;
    pageSwitch_.setVisible(!isLeftOver);
    orderSwitch_.setVisible(!isLeftOver);
    if (isLeftOver) return requestInvalid();
    moveStepTrade(step);
}

void TradeScene::moveStepTrade(TradeStatus step) {
    step_ = step;
    // `Agreed` and `Payment` share the negotiation's page; without the limit they would index past
    // the end of `kPages`.
    const TradeStatus page = std::min(step, Negotiating);
    const View holder = pageSwitch_.select(page);
    // A page is loaded once and reused later. This has to precede the filling below, which writes
    // to views that the layout provides.
    if (holder.childCount() == 0) loadInto(holder, kPages[static_cast<int>(page)]).setTag(0);

    if (page == Register) controller_.applyRegisterMyPlayerList();
    if (page == Club) search_.resetClub();
    // The range is filled only by an answer in the `Club` state, so the trade held at this point
    // must be one.
    if (page == Position) search_.resetPosition(controller_.trade().range);
    if (page == Offers) controller_.applyTradePlayerList();
    if (page == Negotiating) controller_.applyNegotiationInfo();
    holder.child(0).play("in");

    showBackdrop();
    setTradeBottomBtn();
    watchNegotiation();
}

void TradeScene::showBackdrop() {
    // Celebrates only an outcome that arrives while the scene is already showing pages. Since
    // `watched_` is set after this test, a scene that opens on a finished trade gets the plain
    // backdrop.
    const bool isNews = step_ > Negotiating && watched_;
    backdropSwitch_.select(isNews ? kCelebration : step_ == Club || step_ == Position ? kSearching : kPlain);
    watched_ = true;
}

void TradeScene::setTradeBottomBtn() {
    if (step_ > Offers) {
        // From the negotiation on, the step's own number selects the state of the bar.
        orderSwitch_.select(step_);
        return;
    }
    orderSwitch_.select(kStepButtons);
    confirmSwitch_.select(step_ == Offers ? kNegotiate : kNext);
    for (const View& button : orderButtons_.children()) {
        // On `Position`, which is 2, buttons 0 to 2 are lit, only 0 and 1 can be tapped, and 2
        // carries the mark. Going forward is left to the confirm button.
        const auto step = static_cast<TradeStatus>(button.tag());
        if (auto* toggle = button.as<QorExtToggleButton>()) toggle->setOn(step <= step_);
        button.setEnabled(step < step_).child(Order::kCurrentStepMark).setVisible(step == step_);
    }
}

void TradeScene::watchNegotiation() {
    // Runs for every step, so that neither the poll nor the countdown outlives the negotiation or
    // runs twice.
    cancelTimer(kPollTimer);
    stopCountdown(remainTime_.node());
    if (step_ != Negotiating) return;

    const auto& negotiation = controller_.trade().negotiation;
    const std::int64_t endTime = negotiation ? negotiation->endTime : 0;
    LocalPushManager::sharedManager()->registerTradePush(endTime);
    const auto awaitAnswer = [this] {
        // An open question, such as the one about finishing now, no longer applies once the time
        // is up; left open, it would also hold back the polls below.
        Popup::closeFirst<CommonPopup>();
        orderSwitch_.select(kAwaitingAnswer);
        // A poll that fails must not pile its message on the last one's.
        every(
            kPollSeconds,
            [this] {
                if (!Popup::findOpen<CommonPopup>()) requestProcess();
            },
            kPollTimer);
    };
    showTimeLeft(remainTime_, endTime, {this, awaitAnswer});
}

// Brings the tutorial up to the page on screen. On `Club`, with the entry {4, 3}, a next step of 4
// or lower marks the 3 steps before as done and starts the check; a next step of 5 belongs to a
// later page and does nothing. While a trade is being cancelled it waits for `processTrade`.
void TradeScene::checkNowStepTradeTutorial() {
    if (cancelling_ || step_ > Negotiating) return;
    const TutorialStage& stage = kTutorialStages[static_cast<int>(step_)];
    const int next = TutorialController::getTutorialStep(kTutorialTrade);
    if (next == TutorialController::kNoStep || next > stage.lastStep) return;
    TutorialController::setCompleteTutorial(kTutorialTrade, true, stage.stepsBefore);
    TutorialController::checkTutorial(kTutorialTrade);
}

ApiCallback TradeScene::answerTo(Handler handler) {
    return {this, handler, &TradeScene::processError};
}

// Goes to the given step whatever status the answer has. The trade is stored first because
// `moveStepTrade` fills the page from it.
ApiCallback TradeScene::advanceTo(TradeStatus step) {
    const auto advance = [this, step](const JSONNode& answer) {
        controller_.setTradeInfo(answer);
        moveStepTrade(step);
        checkNowStepTradeTutorial();
    };
    return {this, advance, &TradeScene::processError};
}

bool TradeScene::processError(const std::string& code, const JSONNode&) {
    // A failed cancellation must not keep the tutorial blocked.
    cancelling_ = false;
    const Player* player = controller_.trade().choicePlayer();
    // Only a duplicate found when signing, with the player known, is handled here by offering to
    // cancel the trade. False passes on any other error.
    if (step_ <= Negotiating || code != "DUPLICATE_PLAYER" || !player) return false;
    askYesNo(text(kAskToCancelDuplicate, player->name),
             {this, [this] { GameApi::tradeForceCancelScout(answerTo(&TradeScene::processForceCancel)); }});
    return true;
}

void TradeScene::requestProcess() {
    // No request is sent when the scene is about to be left.
    if (!sceneMgr().isMovePending()) GameApi::prcessTrade(answerTo(&TradeScene::processTrade));
}

void TradeScene::requestInvalid() {
    // Drops a step still waiting for its answer, or the reload after the cancellation could jump
    // to it.
    requestedStep_.reset();
    cancelling_ = GameApi::invalidTrade(answerTo(&TradeScene::reload));
}

void TradeScene::reload(const JSONNode&) {
    requestProcess();
}

void TradeScene::processTrade(const JSONNode& answer) {
    controller_.setTradeInfo(answer);
    const TradeStatus step = controller_.trade().getTradeStatus();
    // `step_` is still the old step here, which is why this comes before any move. Leaving it
    // until later would let the new page test a mark from the previous agreement.
    if (step_ == Agreed || (step_ == Payment && step == Register)) TradeController::forgetPlayerAppeared();

    // Taken out at once, so a request to go back is served by one answer only.
    const auto requested = std::exchange(requestedStep_, std::nullopt);
    // A poll that still reports `Negotiating` matches neither branch, so the page, its countdown
    // and the polling go on untouched.
    if (step == Register || step > Negotiating) {
        checkTradeStatus();
    } else if (step_ <= Offers && requested) {
        moveStepTrade(*requested);
    }
    // Comes last, so that the tutorial sees the page that replaced the cancelled trade.
    if (std::exchange(cancelling_, false)) checkNowStepTradeTutorial();
}

void TradeScene::onClickedNext() {
    if (step_ == Register) {
        if (!controller_.getRegisterPlayerId().empty())
            GameApi::tradeRegister(controller_.getRegisterPlayerId(), advanceTo(Club));
    } else if (step_ == Club) {
        moveStepTrade(Position);
        checkNowStepTradeTutorial();
    } else if (step_ == Position) {
        GameApi::searchTradePlayer(search_.teamCode(), search_.gradeLetter(), search_.position(), advanceTo(Offers));
    } else if (step_ == Offers) {
        askToNegotiate();
    }
}

void TradeScene::askToNegotiate() {
    const TradePlayer* offer = controller_.selectedOffer();
    if (!offer) return;
    if (!offer->isNegotiable()) {
        showMessage(text(kNotNegotiable));
        return;
    }
    // Keeps the id instead of the offer, whose pointer is valid only as long as the current trade.
    const auto start = [this, id = offer->player.catalogueId] { GameApi::negotiatePlayer(id, advanceTo(Negotiating)); };
    askYesNo(text(kAskToNegotiate, offer->player.name), {this, start});
}

void TradeScene::onClickedTradeOrder(Node* sender) {
    // The button has flipped itself.
    setTradeBottomBtn();
    const auto step = static_cast<TradeStatus>(sender->tag());
    // Going back to the start gives up the trade on the server too; `processTrade` then shows the
    // register page.
    if (step == Register) {
        requestInvalid();
    } else if (step_ == Offers) {
        // The offers' answer has no search ranges.
        requestedStep_ = step;
        requestProcess();
    } else {
        moveStepTrade(step);
    }
}

void TradeScene::processQuickCompleteInfo(const JSONNode& answer) {
    // Without a price there is nothing to ask, and the negotiation simply goes on.
    if (!answer.has("cash")) return;
    askYesNo(text(kAskToFinishNow, answer["cash"].asInt()),
             {this, [this] { GameApi::quickCompleteNegotiation(answerTo(&TradeScene::processQuickComplete)); }});
}

void TradeScene::processQuickComplete(const JSONNode& answer) {
    LocalPushManager::sharedManager()->unregisterTradePush();
    topBar().UpdateAllData(answer, false);
    // Reads the answer into a temporary first, so that one without an outcome does not replace the
    // trade on screen.
    if (Trade(answer).getTradeStatus() <= Negotiating) return;
    controller_.setTradeInfo(answer);
    checkTradeStatus();
}

void TradeScene::onClickedScout(Node* sender) {
    const auto& negotiation = controller_.trade().negotiation;
    if (sender->tag() == kSign) {
        GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::TradeScout);
        requestScout();
    } else if (negotiation) {
        // The second button spends the negotiation's `ap`, so it asks first; both ways end in the
        // same request.
        askYesNo(text(kAskToPay, QorUtils::MakeComma(negotiation->ap)), {this, &TradeScene::requestScout});
    }
}

void TradeScene::requestScout() {
    GameApi::tradeSuccessScout(answerTo(&TradeScene::processCompletedScout));
}

void TradeScene::processCompletedScout(const JSONNode& answer) {
    const Player* player = controller_.trade().choicePlayer();
    // The next state is requested only when the popup closes. Until then `step_` stays `Agreed`,
    // which tells `processTrade` to clear the appearance mark.
    if (step_ == Agreed && player)
        return openScoutResultPopup(*player, true)->setCloseCallback({this, &TradeScene::requestProcess});
    if (step_ == Payment) topBar().UpdateAllData(answer, true);
    requestProcess();
}

void TradeScene::processForceCancel(const JSONNode& answer) {
    topBar().UpdateAllData(answer, false);
    requestProcess();
}

}  // namespace pennant
