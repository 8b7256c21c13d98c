/*
 * Runs the draft screen: paying for a new pool, signing a player and opening the last slot. Each
 * request ends in a `process` method that hands its answer to `takeAnswer`, which renews the pool,
 * the prices and the deadline but not the cards, so the caller then decides how these are shown:
 * at once, in a reveal or with one slot sold out. The refresh buttons are disabled when a reveal
 * starts, and `onPlayersAppeared` enables them again. `selectedSlot_` and `premiumRefresh_` carry
 * a choice from the tap to the answer.
 */
#include "screens/scout/draft/DraftScene.h"

#include "api/GameApi.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "player/ScoutResultPopups.h"
#include "services/LanguageController.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

constexpr int kDraftHelp = 9;
constexpr TextId kAskToSign{805};

constexpr const char* kOptionSwitches[kDraftOptionCount] = {"pCcbiOptionALSwitch", "pCcbiOptionNLSwitch",
                                                            "pCcbiOptionPitcherSwitch", "pCcbiOptionBatterSwitch",
                                                            "pCcbiOptionPremiumSwitch"};

/// The tags of the refresh buttons.
enum RefreshKind { kForCash, kForAp, kForPremiumTicket, kForTicket };
enum PayState { kPayCash = 1, kPayAp };
enum TicketState { kPremiumTickets = 1, kTickets, kNoTickets };

bool isTutorialRunning() {
    return TutorialController::getTutorialStep(kTutorialScout) != TutorialController::kNoStep;
}

void finishTutorialStep() {
    openers().closeTutorialPopup(kTutorialScout);
    TutorialController::markNextStep(kTutorialScout);
}

void showPrice(View button, int price) {
    button.member("price").setText(QorUtils::MakeComma(price));
}

}  // namespace

void DraftScene::declareBindings(Bindings& bind) {
    bind.member("ccbiDraftSlotsNode", draft_.slotsNode);
    for (int option = 0; option < kDraftOptionCount; ++option)
        bind.member(kOptionSwitches[option], optionSwitches_[option]);
    bind.member("ccbiDraftRemainTimeLabel1", remainTime_);
    bind.member("pCcbiNormalRequiredCashLabel", extendPrice_);
    bind.member("pCcbiPayRefreshSwitch", paySwitch_);
    bind.member("pCcbiFreeRefreshSwitch", ticketSwitch_);
    bind.member("pCcbiBtnCashRefresh", cashButton_);
    bind.member("pCcbiBtnApRefresh", apButton_);
    bind.member("pCcbiBtnPrimiumDraftRefresh", premiumTicketButton_);
    bind.member("pCcbiBtnDraftRefresh", ticketButton_);
    bind.member("pCcbiAddSlotBtn", addSlotButton_);
    bind.member("pCcbiLastSlotAnimNode", lastSlotHint_);
    squadSize_.declareBindings(bind);

    bind.button("onClickedRefresh", &DraftScene::onClickedRefresh);
    bind.button("onClickedDraftPlayer", &DraftScene::onClickedDraftPlayer);
    bind.button("onClickedAddSlot", [this] { GameApi::draftExtendSlot({this, &DraftScene::processDraftExtendSlot}); });
    // After a toggle that was refused, `showOptions` selects the unchanged state again.
    bind.button("onClickedDraftOption", [this](Node* sender) {
        options_.toggle(sender->tag());
        showOptions();
    });
}

void DraftScene::setUp(const JSONNode& answer) {
    addHelpButton(kDraftHelp);
    // The options come before the answer, since `takeAnswer` already works out the cash price from
    // them.
    options_ = DraftOptions::stored();
    // Before the answer brings the next refresh time: if the last one has passed, these players are new.
    topBar().setDraftAnimValue();
    takeAnswer(answer);
    showOptions();
    draft_.applyDraftSlot();
}

void DraftScene::onOpened() {
    if (draft_.pool().canOpenLastSlot()) setVisibleLastSlotAnim(true);
    // `setUp` has already drawn the cards, so without a reveal only the tutorial is left to start,
    // one frame later. Either way the block ends in `tutorialPopOpen`, which a reveal reaches
    // through `onPlayersAppeared`.
    block_.block();
    if (draft_.pool().slots.empty() || !QorUserDefault::getBoolForKey(SettingKeys::kAnimDraftAppearPlayer))
        return atNextFrame([this] { tutorialPopOpen(); });

    topBar().setDraftRefreshAnim(false);
    setRefreshEnabled(false);
    draft_.revealDraftSlots({this, &DraftScene::onPlayersAppeared});
}

void DraftScene::takeAnswer(const JSONNode& answer) {
    draft_.setDraftInfo(answer);
    const Draft& draft = draft_.pool();
    squadSize_.show(draft.playerCnt, draft.maxPlayerCnt);
    if (draft.canOpenLastSlot()) extendPrice_.setNumber(draft.extendCash);
    draftPickTypeSwitch();
    refreshDeadline_.countDown(remainTime_, draft.nextRefreshTime,
                               {this, [this] {
                                    // While the tutorial runs, the pool isn't exchanged when its
                                    // time runs out.
                                    if (!isTutorialRunning()) GameApi::getDraft({this, &DraftScene::processDraftPick});
                                }});
}

void DraftScene::showOptions() {
    for (int option = 0; option < kDraftOptionCount; ++option) optionSwitches_[option].select(options_.isOn(option));
    draftPickTypeSwitch();
}

void DraftScene::draftPickTypeSwitch() {
    const Draft& draft = draft_.pool();
    // Leaving out a league or a kind of player, or adding the premium option, makes the refresh
    // cost cash. Both prices are set below whichever case is selected.
    paySwitch_.select(options_.isPlain() ? kPayAp : kPayCash);
    showPrice(apButton_, draft.baseAp);
    showPrice(cashButton_, options_.applyOptionRequiredCash(draft));

    // Premium tickets come first: with 2 of them and 5 plain ones the switch selects the premium
    // case, and `onClickedRefresh` counts the refresh as premium by the same test.
    ticketSwitch_.select(draft.refreshPTicketCnt > 0  ? kPremiumTickets
                         : draft.refreshTicketCnt > 0 ? kTickets
                                                      : kNoTickets);
    showPrice(premiumTicketButton_, draft.refreshPTicketCnt);
    showPrice(ticketButton_, draft.refreshTicketCnt);
}

void DraftScene::setRefreshEnabled(bool enabled) {
    for (const View& button : {cashButton_, apButton_, premiumTicketButton_, ticketButton_, addSlotButton_})
        button.setEnabled(enabled);
}

void DraftScene::setVisibleLastSlotAnim(bool show) {
    // Shown before "in" starts so that the timeline can be seen, but hidden only after "out" has
    // ended.
    if (show) lastSlotHint_.show();
    root().play(show ? "in" : "out", {this, [this, show] {
                                          lastSlotHint_.setVisible(show);
                                          root().play(kDefaultTimeline);
                                      }});
}

void DraftScene::onPlayersAppeared() {
    setRefreshEnabled(true);
    if (!draft_.pool().canOpenLastSlot()) setVisibleLastSlotAnim(false);
    tutorialPopOpen();
}

void DraftScene::tutorialPopOpen() {
    block_.lift();
    TutorialController::setTarget(this);
    TutorialController::checkTutorial(kTutorialScout);
}

void DraftScene::onClickedRefresh(Node* sender) {
    const ApiCallback onAnswer{this, &DraftScene::processDraftPick};
    switch (sender->tag()) {
        case kForCash:
            premiumRefresh_ = options_.isOn(kOptionPremium);
            // The request takes batter before pitcher, the reverse of the option tags.
            GameApi::draftCashRefresh(options_.isOn(kOptionAL), options_.isOn(kOptionNL), options_.isOn(kOptionBatter),
                                      options_.isOn(kOptionPitcher), premiumRefresh_, onAnswer);
            break;
        case kForAp: requestDraftApRefresh(); break;
        case kForPremiumTicket:
        case kForTicket:
            // Both ticket buttons send the same request, which names no kind, so the kind is told
            // from the tickets held before the answer.
            premiumRefresh_ = draft_.pool().refreshPTicketCnt > 0;
            GameApi::draftTicketRefresh(onAnswer);
            break;
    }
}

void DraftScene::requestDraftApRefresh() {
    premiumRefresh_ = false;
    GameApi::draftApRefresh({this, &DraftScene::processDraftPick});
}

void DraftScene::processDraftPick(const JSONNode& answer) {
    // Its Yes would sign whoever now stands in the slot.
    if (signQuestion_) signQuestion_->closePopup();
    topBar().UpdateAllData(answer, true);
    topBar().setDraftRefreshAnim(false);
    setRefreshEnabled(false);
    // The new pool has to be taken before `canOpenLastSlot` and the next refresh time are read
    // below; until then they belong to the old pool.
    takeAnswer(answer);
    // A premium refresh shows the hint during the reveal even when the last slot can't be opened;
    // `onPlayersAppeared` then takes it away.
    if (premiumRefresh_ && !draft_.pool().canOpenLastSlot()) {
        premiumRefresh_ = false;
        setVisibleLastSlotAnim(true);
    }
    if (isTutorialRunning()) {
        ToastCloudWrapper::trackEvent("ChangeMode", "GM", "finishedDraftRefreshed", 1, topBar().team().lv);
        finishTutorialStep();
        // Lifted by `tutorialPopOpen` once the cards have appeared, so that the tutorial goes on
        // with a finished screen.
        block_.block();
    }
    LocalPushManager::sharedManager()->registerDraftPush(draft_.pool().nextRefreshTime);
    draft_.revealDraftSlots({this, &DraftScene::onPlayersAppeared});
}

void DraftScene::processDraftExtendSlot(const JSONNode& answer) {
    setRefreshEnabled(false);
    setVisibleLastSlotAnim(false);
    takeAnswer(answer);
    // The other cards stay as they are; the last slot alone is drawn and revealed.
    draft_.applyOpenedSlot({this, &DraftScene::onPlayersAppeared});
    topBar().UpdateAllData(answer, true);
}

void DraftScene::onClickedDraftPlayer(Node* sender) {
    // Kept for `requestDraftRenewal`, which runs after a Yes and is given no slot number.
    selectedSlot_ = sender->tag();
    const DraftSlot* slot = draft_.pool().find(selectedSlot_);
    if (!slot) return;
    const std::string price = QorUtils::MakeComma(slot->contractAp);
    const std::string& name = slot->player.name;
    // Chooses the order of the arguments, which has to match the order of the places in the
    // language's text.
    const bool priceFirst = LanguageController::getCurrentLanguage() == "TW";
    signQuestion_ = askYesNo(priceFirst ? text(kAskToSign, price, name) : text(kAskToSign, name, price),
                             {this, &DraftScene::requestDraftRenewal});
}

// Signs without asking; a number outside 1 to 4 is ignored and leaves `selectedSlot_` as it was.
void DraftScene::signSlot(int slotNo) {
    if (slotNo < 1 || slotNo > kDraftSlotCount) return;
    selectedSlot_ = slotNo;
    requestDraftRenewal();
}

void DraftScene::requestDraftRenewal() {
    GameApi::draftSlotPlayer(selectedSlot_, {this, &DraftScene::processDraftSlotPlayer});
}

void DraftScene::processDraftSlotPlayer(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    if (isTutorialRunning()) finishTutorialStep();
    // Has to precede `takeAnswer`: `slot` points into the pool that the answer replaces, and the
    // new pool may no longer hold the signed player.
    if (const DraftSlot* slot = draft_.pool().find(selectedSlot_)) openScoutResultPopup(slot->player, true);
    takeAnswer(answer);
    // No slot is drawn anew from the answer here, so the signed one has to be switched by hand.
    if (selectedSlot_ > 0) draft_.showSoldOut(selectedSlot_);
}

}  // namespace pennant
