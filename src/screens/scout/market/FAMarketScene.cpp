/*
 * The free-agent market has a recruit tab for bidding and taking results, and a request tab for
 * putting up a player of the club. A full list goes through processList, which rereads the
 * controller and redraws both tabs, while a bid or a settled result changes only its row.
 * selectedMarketId_ carries the tapped entry over to the answers and popups that follow, and
 * candidateId_ holds the player picked for sale. The countdowns of the round and of the sale both
 * lead to reloadSoon, which fetches the list again after a random wait.
 */
#include "screens/scout/market/FAMarketScene.h"

#include "api/GameApi.h"
#include "base/Random.h"
#include "layouts/scout/market.h"
#include "model/Reading.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/scout/market/CalculatorPopup.h"
#include "services/GameContext.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Countdown.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

using QorUtils::MakeComma;

constexpr int kMarketHelp = 11;
/// Every club's countdown ends at the same moment, so each waits a random part of this before it reloads.
constexpr int kReloadSpreadMs = 7000;

constexpr TextId kAlreadyOwned{52};
constexpr TextId kDuplicateRefunded{55};
constexpr TextId kAskToRegister{56};
constexpr TextId kCannotRegister{68};
constexpr TextId kSaleCollected{806};

// The values go straight into select as case numbers, so their order has to match the switches of
// the layout.
enum Tab { kRecruitTab, kRequestTab };
enum RecruitState { kListShown, kListEmpty };
/// The tag of the panel's own card.
constexpr int kPanelCard = -2;

namespace Market = layouts::FAMarketScene;

}  // namespace

void FAMarketScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiFASwitch", tabSwitch_);
    bind.member("pCcbiBidTimeSwitch", bidTimeSwitch_);
    bind.member("pCcbiRecuitRemainTime1", roundTime_);
    bind.member("pCcbiRecruitSwitch", recruitSwitch_);
    bind.member("pCcbiRecruitPlayerListGrid", recruitGrid_);
    bind.member("pCcbiRequestRegistPlayerSwitch", panelSwitch_);
    bind.member("pCcbiRequestRegistStatusSwitch", cardSwitch_);
    bind.member("pCcbiRequestRegistStatSwitch", statSwitch_);
    bind.member("pCcbiRequestStatusSwitch", completedSaleSwitch_);
    bind.member("pCcbiSaleRemainTime", saleTime_);
    bind.member("pCcbiRequestRegisterBtn", registerButton_);
    bind.member("pCcbiRequestPlayerListScroll", candidateScroll_);
    bind.member("pCcbiRequestPlayerListGrid", candidateGrid_);
    bind.member("pCcbiRequestPlayerListDimmedLayer", candidateDim_);
    bind.member("pCcbiRequestPlayerListEmpty", noCandidates_);
    squadSize_.declareBindings(bind);

    bind.button("onClickedBid", &FAMarketScene::onClickedBid);
    // Signing and returning are sent on the tap itself, with no question first. The id has to be
    // stored before the request, because the handlers of the answer take it from
    // selectedMarketId_.
    bind.button("onClickedScout", [this](Node* sender) {
        if (chooseEntry(sender))
            GameApi::faScoutPlayer(selectedMarketId_,
                                   {this, &FAMarketScene::processScout, &FAMarketScene::processError});
    });
    bind.button("onClickedReturn", [this](Node* sender) {
        if (chooseEntry(sender))
            GameApi::faReturnPlayer(selectedMarketId_,
                                    {this, &FAMarketScene::processReturn, &FAMarketScene::processError});
    });
    bind.button("onClickedRegisterBtn", &FAMarketScene::onClickedRegisterBtn);
    bind.button("onClickedReceipt", &FAMarketScene::onClickedReceipt);
    bind.timeline("ccbNextSlotOnCallback", [this] { controller_.nextSlotOnAni(); });
}

// The first answer takes the same path as every later reload. The tab is chosen afterwards, as
// that depends on the sales just read, and only here, so a reload doesn't move the player to
// another tab.
void FAMarketScene::setUp(const JSONNode& answer) {
    addHelpButton(kMarketHelp);
    processList(answer);
    const bool hasSale = controller_.market.currentSale || controller_.market.completedSale;
    onClickedBottomBtn(hasSale ? kBarMarketRequest : kBarMarketRecruit);
}

// Only changes what is visible, since processList has already filled both tabs.
void FAMarketScene::onClickedBottomBtn(int tag) {
    bottomBar().select(tag);
    tabSwitch_.select(tag == kBarMarketRequest ? kRequestTab : kRecruitTab);
}

void FAMarketScene::requestList() {
    GameApi::faBidAndSellerList({this, &FAMarketScene::processList});
}

void FAMarketScene::reloadSoon() {
    // With a draw of 2500, for example, the list is requested 2.5 seconds from now. The countdown
    // is tied to the scene itself, which lets processList cancel it.
    const std::int64_t when = GameContext::getInstance()->time + Random::shared().below(kReloadSpreadMs);
    startCountdown(this, when, {}, {this, &FAMarketScene::requestList});
}

void FAMarketScene::processList(const JSONNode& answer) {
    // A fresh list makes a waiting reload needless. Stopping it comes first, so that a reload
    // scheduled by the countdowns started below is not cancelled with it.
    stopCountdown(this);
    controller_.read(answer);
    setRecruitLayer();
    setRequestLayer();
}

// The calculator is closed for every code, even one that isn't handled here. Returning true means
// that the player has been told; false passes the code back to the caller.
bool FAMarketScene::processError(const std::string& code, const JSONNode&) {
    closeCalculator();
    if (code == "FA_MARKET_BID") {
        // The minimum is taken from the current list by the stored id, and is 0 if that entry is
        // no longer shown.
        showBidTooLow(MakeComma(controller_.market.rangeOf(selectedMarketId_).bidMinAp));
    } else if (code == "DUPLICATE_PLAYER") {
        showMessage(text(kAlreadyOwned));
    } else {
        return false;
    }
    return true;
}

void FAMarketScene::setRecruitLayer() {
    const FAList& market = controller_.market;
    // An open calculator still has the bounds of the old list, so it must not outlive a redraw.
    closeCalculator();
    bidTimeSwitch_.select(market.auctionOpen ? "Y" : "N");
    showSquadSize();
    recruitSwitch_.select(market.getFaList().empty() ? kListEmpty : kListShown);
    controller_.applyRecruitList(recruitGrid_, true);
    // In a round and in a break alike, the end of the countdown only asks for a new list; the
    // answer then tells which of the two has begun.
    roundDeadline_.countDown(roundTime_, market.nextChange(), {this, &FAMarketScene::reloadSoon});
}

void FAMarketScene::showSquadSize() {
    squadSize_.show(controller_.roster.playerCount, controller_.roster.playerRegister.rosterLimit);
}

// Does nothing while no calculator is held, and the reset keeps a second call from closing the
// same popup again.
void FAMarketScene::closeCalculator() {
    if (calculator_) calculator_->closePopup();
    calculator_.reset();
}

// Market ids start at 1. A button with a lower tag is ignored and leaves the earlier choice as it
// was.
bool FAMarketScene::chooseEntry(Node* sender) {
    if (sender->tag() < 1) return false;
    selectedMarketId_ = sender->tag();
    return true;
}

// Only the id is kept while the calculator is open, not the entry, because a reload in the
// meantime replaces the lists. The bounds are passed by value for the same reason.
void FAMarketScene::onClickedBid(Node* sender) {
    const FAPlayer* entry = chooseEntry(sender) ? controller_.market.find(selectedMarketId_) : nullptr;
    if (!entry || !entry->teamPlayer) return;
    const BidAp range = controller_.market.rangeOf(selectedMarketId_);
    calculator_ = openPopup<CalculatorPopup>(entry->teamPlayer->name, range.bidMinAp, range.bidMaxAp,
                                             Callback<void(int)>{this, &FAMarketScene::finishedCalculate});
}

// The calculator remains open while the request is under way; processBidPlayer and processError
// each close it.
void FAMarketScene::finishedCalculate(int bid) {
    GameApi::faBidPlayer(selectedMarketId_, bid,
                         {this, &FAMarketScene::processBidPlayer, &FAMarketScene::processError});
}

void FAMarketScene::processBidPlayer(const JSONNode& answer) {
    closeCalculator();
    topBar().UpdateAllData(answer, true);
    // Updates the one row in place, so the list is neither fetched nor revealed again.
    controller_.applyBiddingPlayer(recruitGrid_, answer);
    LocalPushManager::sharedManager()->registerFAPush(controller_.market.bidNextTime);
}

// The duplicate field has three cases. Yes means that the club already had the player and gets its
// AP back; any other value that is present means that he was signed; without the field nothing is
// announced and the row stays.
void FAMarketScene::processScout(const JSONNode& answer) {
    const Callback<> next{this, &FAMarketScene::completedScoutReturnPlayer};
    const JSONNode duplicate = answer["duplicatePlayerPlusApYN"];
    if (duplicate.isYes()) {
        topBar().UpdateAllData(answer, false);
        showMessage(text(kDuplicateRefunded, MakeComma(answer["bidAp"].asInt())), next);
    } else if (duplicate.isPresent()) {
        // The 0 is not used for a won entry, whose announcement names no amount.
        controller_.showScoutReturnConfirmPopup(selectedMarketId_, optionalIfFilled<TeamPlayer>(answer["teamPlayer"]),
                                                0, next);
    }
}

void FAMarketScene::processReturn(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    controller_.showScoutReturnConfirmPopup(selectedMarketId_, std::nullopt, answer["bidAp"].asInt(),
                                            {this, &FAMarketScene::completedScoutReturnPlayer});
}

// Runs once the announcement is closed. The entry goes first, because the shown list changes over
// to the auctions when the last result is gone. With two results, closing the first leaves one row
// and stops at the count; closing the second empties the grid, which is then filled with the
// players on offer, without a reveal.
void FAMarketScene::completedScoutReturnPlayer() {
    controller_.removeRecruitPlayer(recruitGrid_, selectedMarketId_);
    showSquadSize();
    if (recruitGrid_.childCount() > 0) return;
    recruitSwitch_.select(controller_.market.getFaList().empty() ? kListEmpty : kListShown);
    controller_.applyRecruitList(recruitGrid_, false);
}

void FAMarketScene::setRequestLayer() {
    const FAList& market = controller_.market;
    const bool isLocked = market.currentSale || market.completedSale;
    // Only showCurrentSale starts this countdown again, so without the stop an old one could run
    // on and acknowledge a sale that is no longer shown.
    stopCountdown(saleTime_.node());
    // With a sale in place nobody else can be picked. Without one the choice survives a reload,
    // and showCandidate looks the player up in the new roster.
    if (isLocked) candidateId_.reset();
    if (market.currentSale) {
        showCurrentSale(*market.currentSale);
    } else if (market.completedSale) {
        showCompletedSale(*market.completedSale);
    } else {
        showCandidate();
    }
    const Callback<void(Node*)> onTap{this, &FAMarketScene::onClickedPlayerCard};
    controller_.applyPlayerList(candidateGrid_, isLocked ? Callback<void(Node*)>() : onTap);
    // Counted after the grid has been filled, since the rows themselves tell whether there is
    // anyone to list.
    noCandidates_.setVisible(candidateGrid_.childCount() == 0);
    candidateScroll_.setTouchEnabled(!isLocked);
    candidateDim_.setVisible(isLocked);
}

// Sets all the switches of the request tab together, so that no part of an earlier panel stays
// visible. Callers run it before they use selectedCase, which depends on the cases chosen here,
// and fill the members of the panel it returns.
View FAMarketScene::visibleRequestPlayer(Panel panel) {
    cardSwitch_.select(panel == Panel::Candidate || panel == Panel::OnSale);
    statSwitch_.select(panel == Panel::Candidate);
    completedSaleSwitch_.select(panel == Panel::Sold);
    registerButton_.setVisible(panel == Panel::Nobody || panel == Panel::Candidate)
        .setEnabled(panel == Panel::Candidate);
    return panelSwitch_.select(panel);
}

void FAMarketScene::showCandidate() {
    // The id may come from before a reload. If the new roster doesn't have the player, the panel
    // shows nobody and the choice is forgotten.
    const auto player = candidateId_ ? controller_.roster.find(*candidateId_) : nullptr;
    const View panel = visibleRequestPlayer(player ? Panel::Candidate : Panel::Nobody);
    if (!player) return candidateId_.reset();

    const View card = cardSwitch_.selectedCase().child(Market::kSaleCard);
    FAMarketController::applyRegisterPlayerCard(card, *player);
    // This card gets kPanelCard instead of the player id, so that the shared tap handler can tell
    // it from the cards in the grid and take the choice back.
    PlayerCardController::setBtnTag(card, kPanelCard);
    PlayerCardController::onTap(card, {this, &FAMarketScene::onClickedPlayerCard});
    PlayerCardController::setBtn(card, true);

    const View stats = statSwitch_.selectedCase();
    PlayerController::applyPlayerDefaultStats(stats.member("abilities"),
                                              PlayerController::removeFranchisePlusStat(*player));
    FAMarketController::applyRegisterPlayerSkill(stats.member("skills"), *player);
    panel.member("growth").setText(keywordText(player->growState));
    panel.member("contract").setText(QorUtils::outOf(player->playSeason, player->contractServiceTime));
}

void FAMarketScene::showCurrentSale(const FAPlayer& sale) {
    visibleRequestPlayer(Panel::OnSale).member("bidders").setText(MakeComma(sale.bidCnt));
    const View card = cardSwitch_.selectedCase().child(Market::kSaleCard);
    FAMarketController::applyRegisterPlayerCard(card, sale.teamPlayer);
    PlayerCardController::setBtn(card, false);

    // The id is copied because the sale belongs to the market, which a new answer replaces. The
    // list is reloaded only after the server has answered the acknowledgement.
    const auto acknowledge = [this, marketId = sale.faMarketId] {
        if (marketId >= 1)
            GameApi::faSellerCompleteChecked(marketId, {this, [this](const JSONNode&) { reloadSoon(); }});
    };
    saleDeadline_.countDown(saleTime_, sale.endTime, {this, acknowledge});
}

void FAMarketScene::showCompletedSale(const FAPlayer& sale) {
    visibleRequestPlayer(Panel::Sold);
    const View panel = completedSaleSwitch_.selectedCase().child(Market::kSaleResult);
    FAMarketController::applyRegisterPlayerCard(panel.member("card"), sale.teamPlayer);
    panel.member("bidders").setText(MakeComma(sale.bidCnt));
    panel.member("price").setText(MakeComma(sale.maxAp));
    panel.play("in");
}

void FAMarketScene::onClickedPlayerCard(Node* sender) {
    const int playerId = sender->tag();
    // A second tap on the chosen player does nothing. While nobody is chosen the optional is empty
    // and equals no id.
    if (playerId == candidateId_) return;
    if (playerId != kPanelCard && !checkPossibleRegisterPlayer(controller_.roster, playerId)) {
        showMessage(text(kCannotRegister));
        return;
    }
    // Tapping card 120 in the grid stores 120 and shows him in the panel; tapping the panel's
    // card, whose tag is -2, clears the choice and shows the empty panel.
    candidateId_ = playerId == kPanelCard ? std::nullopt : std::optional(playerId);
    showCandidate();
}

void FAMarketScene::onClickedRegisterBtn() {
    if (!candidateId_) return;
    // The id is copied when the question is asked, since a reload under it may clear candidateId_.
    // A successful answer changes nothing locally: the new list brings the sale and locks the
    // grid.
    const auto send = [this, playerId = *candidateId_] {
        GameApi::faRegisterPlayer(playerId,
                                  {this, [this](const JSONNode&) { requestList(); }, &FAMarketScene::processError});
    };
    askYesNo(text(kAskToRegister), {this, send});
}

void FAMarketScene::onClickedReceipt() {
    const auto& sale = controller_.market.completedSale;
    if (sale && sale->faMarketId > 0)
        GameApi::faCompletedGetAp(sale->faMarketId, {this, &FAMarketScene::processGetAp, &FAMarketScene::processError});
}

void FAMarketScene::processGetAp(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    const JSONNode receipt = answer["sellerCompleteApGet"];
    if (receipt.empty()) return;
    const auto& sale = controller_.market.completedSale;
    // The name is copied while the sale is still held. The list is requested only when the message
    // closes, and its answer then replaces the collected sale.
    const std::string name = sale && sale->teamPlayer ? sale->teamPlayer->name : std::string();
    showMessage(text(kSaleCollected, name, MakeComma(receipt["chargeAp"].asInt())),
                {this, &FAMarketScene::requestList});
}

}  // namespace pennant
