/*
 * Lets the user leaf through the cards owned of one player and upgrade the one in front. pages_
 * and the carousel's children are built together in applyPlayerCard and share their index, which
 * is how currentCard finds its card. checkCoverScroll brings the lock, the button and the root
 * animation in line with that card after each move or rebuild. An upgrade passes from
 * onClickedUpgrade through the question and the LP check to the server; processUpgrade then
 * updates player_, rebuilds the pages and hides the popup behind the effect until that closes.
 */
#include "screens/live/binder/PlayerUpgradePopup.h"

#include <algorithm>
#include <ranges>

#include "api/LiveGameApi.h"
#include "screens/live/binder/UpgradeEffectPopup.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/model/CardGrade.h"
#include "screens/live/popups/PlayerSpecPopup.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/LiveSceneManager.h"
#include "shell/TopBar.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

constexpr TextId kCardInRoster = liveText(3, 0);
constexpr TextId kUpgradeForLp = liveText(3, 1);
constexpr TextId kGradeIsFinal = liveText(100, 4);
constexpr TextId kNotEnoughCopies = liveText(100, 5);
constexpr TextId kNotEnoughLp = liveText(100, 9);

constexpr const char* kPage = "server/ccbi/Live/Binder/binder_popup_slot_1.ccbi";

}  // namespace

PlayerUpgradePopup::PlayerUpgradePopup(PlayerCards player, UpgradeController rules, LiveLineUp roster,
                                       Callback<> onUpgraded)
    : LivePopup("server/ccbi/Live/Popup/PlayerUpgradePopup.ccbi"),
      player_(std::move(player)),
      rules_(std::move(rules)),
      roster_(std::move(roster)),
      onUpgraded_(std::move(onUpgraded)) {}

void PlayerUpgradePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPageScroll", carousel_);
    bind.member("pCcbiBtnUpgrade", upgradeButton_);
    bind.member("pCcbiLockedNode", lockedNode_);
    bind.button("onClickedSpec", [this] {
        PlayerSpecPopup::request(this, player_.cards.getKDXPlayerPtrByKDXPlayerId(player_.kdxPlayerId));
    });
    bind.button("onClickedUpgrade", &PlayerUpgradePopup::onClickedUpgrade);
    bind.button("onClickedPlayerCard", &PlayerUpgradePopup::onClickedPlayerCard);
    // Ends the touch block that onOpened sets for the entrance.
    bind.timeline("ccbEndAni", [this] {
        checkCoverScroll();
        animateGrades();
    });
}

void PlayerUpgradePopup::setUp() {
    if (!carousel_) return closePopup();
    // A move blocks touches from its start until checkCoverScroll lifts the block again, so no
    // button acts on a card that is just leaving the front.
    carousel_->setStartMoveCallback({this, [this] { block_.block(); }});
    carousel_->setCallback({this, [this](int) { checkCoverScroll(); }});
    // A page's opacity is turned into dimming of its card: 255 dims by 0, 155 by 100.
    carousel_->setOpacityCallbackO(
        {this, [](Node* page, int opacity) { Cards::setDimmed(View(page).child(UpgradeSlot::kCard), 255 - opacity); }});
    applyPlayerCard(0);
    if (pages_.empty()) closePopup();
}

void PlayerUpgradePopup::onOpened() {
    block_.block();
    root().play("in");
    for (const View& page : View(carousel_).children()) page.play("in");
}

PlayerUpgradePopup::Card PlayerUpgradePopup::currentCard() const {
    return pages_.empty() ? nullptr : pages_.at(carousel_->currentIndex());
}

// The roster's values are card ids, so another grade of the same player does not count as this
// card.
bool PlayerUpgradePopup::isInRoster(const LivePlayer& card) const {
    return std::ranges::count(roster_ | std::views::values, card.playerId) > 0;
}

// Rebuilds all pages from player_. If no card has the id `focusCardId`, the first page comes to
// the front.
void PlayerUpgradePopup::applyPlayerCard(std::int64_t focusCardId) {
    carousel_->removeAllChildren();
    pages_ = cardsOfPlayer(player_.cards, player_.kdxPlayerId);
    // A card without an entry in `copies` reads as 0 here and is dropped like one that has been
    // used up. This happens before the pages are loaded, as their tags must match the final order.
    std::erase_if(pages_, [this](const Card& card) { return player_.copies[card->playerId] <= 0; });
    int focus = 0;
    for (int index = 0; const Card& card : pages_) {
        const View page = loadInto(carousel_, kPage).setTag(index);
        const View node = page.child(UpgradeSlot::kCard);
        Cards::setPlayerCard(node, player_.cards.getLivePlayerSetByPlayerId(card->playerId), LiveCardType::Big);
        Cards::setPlayerCardBtn(node, index);
        Cards::animFrontIn(node);
        showCopies(page, player_.copies[card->playerId], rules_.getUpgradeRequiredCardCntByGrade(card->playerType));
        if (card->playerId == focusCardId) focus = index;
        ++index;
    }
    // The front page must be set before checkCoverScroll, which asks the carousel for the current
    // index.
    carousel_->Start(focus);
    checkCoverScroll();
}

void PlayerUpgradePopup::checkCoverScroll() {
    // Lifted before the early return, so an empty carousel does not leave touches blocked.
    block_.lift();
    const Card card = currentCard();
    if (!card) return;
    lockedNode_.setVisible(isInRoster(*card));
    upgradeButton_.setEnabled(!isInRoster(*card));
    // Covers grade and copies only; a card in the roster can still play "replay" while its button
    // is disabled.
    const bool isReady = rules_.checkPossibleUpgrade(player_.copies[card->playerId], card->playerType);
    root().play(isReady ? "replay" : kDefaultTimeline);
}

void PlayerUpgradePopup::animateGrades() {
    for (const View& page : View(carousel_).children()) {
        Cards::animFrontGradeBackGround(page.child(UpgradeSlot::kCard), LiveCardType::Big);
    }
}

void PlayerUpgradePopup::onClickedPlayerCard() {
    // Letting go after a drag does not flip the card.
    if (!carousel_->isDragging()) Cards::flip(View(carousel_).child(carousel_->currentIndex(), UpgradeSlot::kCard));
}

// The tests run from what can't be changed to what can: final grade, roster, copies. The LP
// balance is compared only after the user has agreed to the price.
void PlayerUpgradePopup::onClickedUpgrade() {
    const Card card = currentCard();
    if (!card || !UpgradeController::checkGradeForUpgrade(card->playerType)) {
        LiveOKPopup::create(text(kGradeIsFinal));
    } else if (isInRoster(*card)) {
        LiveOKPopup::create(text(kCardInRoster));
    } else if (!rules_.checkPossibleUpgrade(player_.copies[card->playerId], card->playerType)) {
        LiveOKPopup::create(text(kNotEnoughCopies));
    } else {
        const std::string price = QorUtils::MakeComma(rules_.getUpgradeRequiredLPByGrade(card->playerType));
        // The lambda holds the card itself rather than its index, so the answer applies to the
        // card that was asked about.
        LiveYesNoPopup::create(text(kUpgradeForLp, price), {this, [this, card] { checkMyLPForUpgrade(card); }});
    }
}

void PlayerUpgradePopup::checkMyLPForUpgrade(const Card& card) {
    // A balance equal to the price is enough.
    if (liveSceneMgr().topBar().getMyLp() < rules_.getUpgradeRequiredLPByGrade(card->playerType)) {
        LiveOKPopup::create(text(kNotEnoughLp));
        return;
    }
    LiveGameApi::upgradePlayer(card->playerId,
                               {this, [this, card](const JSONNode& answer) { processUpgrade(card, answer); }});
}

void PlayerUpgradePopup::processUpgrade(const Card& card, const JSONNode& answer) {
    liveSceneMgr().topBar().setMyTeam(answer);
    // Taken first: with its last copies spent, the card leaves the set.
    const LivePlayerSet before = player_.cards.getLivePlayerSetByPlayerId(card->playerId);
    // applyUpgrade overwrites this count, and the effect needs the old one to count down from.
    const int copiesBefore = player_.copies[card->playerId];
    const std::optional<std::int64_t> newCardId = player_.applyUpgrade(*card, answer);
    if (!newCardId) return;

    // The pages behind the effect already show the new card in front, so the popup stays hidden
    // until refreshByUpgrade.
    setVisible(false);
    applyPlayerCard(*newCardId);
    auto* effect =
        openPopup<UpgradeEffectPopup>(before, copiesBefore, rules_.getUpgradeRequiredCardCntByGrade(card->playerType));
    effect->setCloseCallback({this, &PlayerUpgradePopup::refreshByUpgrade});
    // The effect closes itself during setup when it has no card, which can happen before the
    // callback is attached. Without this check the popup would stay invisible.
    if (!effect->isOpen()) refreshByUpgrade();
    onUpgraded_();
}

void PlayerUpgradePopup::refreshByUpgrade() {
    animateGrades();
    setVisible(true);
}

}  // namespace pennant
