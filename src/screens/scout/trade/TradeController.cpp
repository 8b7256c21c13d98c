/*
 * Fills the register, offers and negotiation pages from one `Trade`, which `setTradeInfo` replaces
 * whole with each answer. The matching `apply` must follow to bring a page up to date, as storing
 * the trade redraws nothing. Taps come back through button tags that hold catalogue ids: they move
 * players between box and slots, or choose the offer that `selectedOffer` gives to the scene.
 */
#include "screens/scout/trade/TradeController.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/TimeUnits.h"
#include "layouts/scout/components.h"
#include "layouts/scout/trade.h"
#include "platform/QorUserDefault.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "screens/scout/ScoutPresenters.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/LayoutOwner.h"

namespace pennant {
namespace {

using namespace PlayerCardController;
using PlayerController::MakeB123to123B;

constexpr int kCellsPerRow = 2;
constexpr int kLeastBoxRows = 2;
namespace BoxCell = layouts::trade_player_list_;

enum SlotState { kFilled = 1, kEmpty };
namespace Rating = layouts::Rating;
namespace Given = layouts::GivenSlots;
namespace Price = layouts::ScoutPrice;

namespace Offer = layouts::trade_slot_;
constexpr float kOfferInterval = 0.1f;
/// The offers can be tapped once so many have appeared.
constexpr int kOffersInView = 10;

constexpr TextId kApAtMost{188};
constexpr TextId kApAtLeast{189};
constexpr SoundId kTradeAgreed{151};
constexpr const char* kPlayerAppearedKey = "animTradeAppearPlayer";

void showRating(View line, const Player& player) {
    line.label(Rating::kOverall).setNumber(player.catalogueOverall);
    line.label(Rating::kPotential).setText(fmt::format("/{}", player.cataloguePotential));
}

/// Fills as many of the four slots as there are players and empties the rest; gives the filled ones' cards.
std::vector<View> fillSlots(View slots, std::size_t count) {
    std::vector<View> cards;
    for (std::size_t index = 0; index < TradeSelection::kSlotCount; ++index) {
        const View shown = slots.child(index, Given::kSlotSwitch).select(index < count ? kFilled : kEmpty);
        if (index < count) cards.push_back(shown.child(Given::kCard));
    }
    return cards;
}

void applyTradePlayerSlot(View slot, const TradePlayer& offer) {
    const Player& player = offer.player;
    const std::string& hand = PlayerController::isFielder(player) ? player.battingHand : player.throwHand;
    slot.label(Offer::kName).setText(player.name);
    slot.label(Offer::kPosition).setText(fmt::format("{} · {}", MakeB123to123B(player.playerPos), keywordText(hand)));
    showRating(slot.child(Offer::kRating), player);
    slot.child(Offer::kStatus).select(offer.status);
    slot.child(Offer::kGrade).select(PlayerController::gradeLetter(player.playerType));
    // Stays disabled until `finishedAppearedTradePlayerSlot` enables the whole list; the tag is
    // what `selectOffer` gets on a tap.
    slot.child(Offer::kButton).setEnabled(false).button().setTag(player.catalogueId);
}

}  // namespace

void TradeController::declareBindings(Bindings& bind) {
    bind.optionalMember("pCcbiMyPlayerGrid", boxGrid_);
    bind.optionalMember("pCcbiMyPlayerEmpty", emptyBox_);
    bind.optionalMember("pCcbiRegisteredGrid", registeredSlots_);
    bind.optionalMember("pCcbiRegPlayerCntLabel1", boxCount_);
    bind.optionalMember("pCcbiRegPlayerCntLabel2", boxLimit_);
    bind.optionalMember("pCcbiTradePlayerGrid", offerGrid_);
    bind.optionalMember("pCcbiTradePlayerEmpty", noOffers_);
    bind.optionalMember("pCcbiTradePlayerCard", offerCard_);
    bind.optionalMember("pCcbiStatusMsgSwitch", messageSwitch_);
    bind.optionalMember("pCcbiAddPriceCompositeLabel", addPrice_);
    bind.optionalMember("pCcbiNegoStatusSwitch", negotiationSwitch_);
    bind.optionalMember("pCcbiNegoReigsterGrid", givenSlots_);
    bind.optionalMember("pCcbiNegoPlayerCard", takenCard_);
    bind.optionalMember("pCcbiRequiredApLabel", requiredAp_);
    bind.button("onClickedPlayerCard", [this](Node* button) { togglePlayer(button); });
    bind.button("onClickedTradePlayer", [this](Node* button) { selectOffer(button->tag()); });
}

void TradeController::setTradeInfo(const JSONNode& answer) {
    trade_ = Trade(answer);
    // The answer counts in seconds, so 7200 is stored as 2 hours. A period of 0 keeps the hours
    // already known.
    if (trade_.tradePeriod != 0) GameContext::getInstance()->tradePeriodHours = trade_.tradePeriod / kSecondsPerHour;
}

// Builds the selection anew from the box, which drops earlier picks. Only the rows are created
// here; `showSelection` fills them, now and after each tap.
void TradeController::applyRegisterMyPlayerList() {
    selection_ = TradeSelection(trade_);
    boxCount_.setNumber(trade_.teamPlayerBoxCnt);
    boxLimit_.setText(fmt::format(" / {}", trade_.teamPlayerBoxLimit));
    emptyBox_.setVisible(selection_.inBox.empty());

    boxGrid_.removeAllChildren();
    // Rounds up to full rows: five players need (5 + 1) / 2 = 3, while one player still gets the
    // minimum of 2. Nobody is registered yet, so the grid has room for the whole box and never
    // needs to grow.
    const int rows = std::max<int>(kLeastBoxRows, (std::ssize(selection_.inBox) + 1) / kCellsPerRow);
    for (int row = 0; row < rows; ++row) owner_.addRow(boxGrid_, "server/ccbi/trade_01/trade_player_list_.ccbi");
    refreshList(boxGrid_);
    showSelection();
}

void TradeController::togglePlayer(Node* button) {
    // Every id in the selection must be a key of `boxPlayers`, because the redraw looks them up
    // with `at`, which throws for a missing one.
    if (!trade_.boxPlayers.contains(button->tag())) return;
    selection_.toggle(button->tag());
    showSelection();
}

void TradeController::showSelection() {
    // The index runs on across rows, so the first cell of the second row shows player 2. All cells
    // are redrawn, since taking one player out shifts those behind.
    for (std::size_t index = 0; const View& row : boxGrid_.children()) {
        for (int column = 0; column < kCellsPerRow; ++column) showBoxCell(row.child(column), index++);
    }
    for (auto id = selection_.registered.begin();
         const View& card : fillSlots(registeredSlots_, selection_.registered.size())) {
        dressCard(card, trade_.boxPlayers.at(*id), {.tag = *id, .onTap = {this, &TradeController::togglePlayer}});
        ++id;
    }
}

void TradeController::showBoxCell(View cell, std::size_t index) {
    // Cells beyond the end of the list are hidden and keep their old content; with three players
    // in two rows that is the fourth cell.
    if (!cell.setVisible(index < selection_.inBox.size()).isVisible()) return;
    const Player& player = trade_.boxPlayers.at(selection_.inBox[index]);
    dressCard(cell.child(BoxCell::kCard), player);
    cell.label(BoxCell::kName).setText(PlayerController::fullNameOf(player));
    cell.label(BoxCell::kPosition).setText(keywordText(MakeB123to123B(player.playerPos)));
    showRating(cell.child(BoxCell::kRating), player);
    cell.child(BoxCell::kButton).button().setTag(player.catalogueId);
}

void TradeController::applyTradePlayerList() {
    offerGrid_.removeAllChildren();
    offersAppeared_ = 0;
    // Without this, a first offer with the same id as the last selection would make `selectOffer`
    // return early and leave the new slots unmarked.
    selectedId_.reset();
    for (float delay = 0; const auto& [id, offer] : trade_.offers) {
        const View slot = owner_.addRow(offerGrid_, "server/ccbi/trade_01/trade_slot_.ccbi").setTag(id);
        applyTradePlayerSlot(slot, offer);
        // The delay grows before it is used: the first slot starts after 0.1 seconds, the second
        // after 0.2.
        slot.playWith("in", {.delay = delay += kOfferInterval,
                             .done = {this, &TradeController::finishedAppearedTradePlayerSlot}});
    }
    refreshList(offerGrid_);
    noOffers_.setVisible(trade_.offers.empty());
    // Must come before `selectOffer`, which hides the price again for an offer that shows none.
    for (const View& detail : {offerCard_, messageSwitch_, addPrice_}) detail.setVisible(!trade_.offers.empty());
    if (!trade_.offers.empty()) selectOffer(trade_.offers.begin()->first);
}

void TradeController::finishedAppearedTradePlayerSlot() {
    // Fires exactly once per list. With 3 offers the third arrival enables the buttons; with 25
    // the tenth does, for all 25, including slots still on their way in. The count has to restart
    // at 0 with each new list.
    if (++offersAppeared_ != std::min(offerGrid_.childCount(), kOffersInView)) return;
    for (const View& slot : offerGrid_.children()) slot.child(Offer::kButton).setEnabled(true);
}

void TradeController::selectOffer(int playerId) {
    const TradePlayer* offer = trade_.getTradePlayer(playerId);
    // The exchange stores the new id and compares the old one, so a second tap on the same offer
    // redraws nothing. An unknown id leaves the selection as it was.
    if (!offer || std::exchange(selectedId_, playerId) == playerId) return;
    for (const View& slot : offerGrid_.children()) slot.child(Offer::kMark).setVisible(slot.tag() == playerId);

    // Copies the player, because the tap may come after `trade_` has been replaced.
    const auto showProfile = [player = offer->player] { showOfferedPlayerProfile(player); };
    dressCard(offerCard_, offer->player, {.type = CardType::Large, .tag = playerId, .onTap = {this, showProfile}});
    messageSwitch_.select(offer->tradeMsgCode);
    const std::string bound = text(offer->priceType == "MAX" ? kApAtMost : kApAtLeast);
    addPrice_.setVisible(offer->showsPrice())
        .label(Price::kPrice)
        .setText(QorUtils::MakeComma(offer->price) + " " + bound);
}

void TradeController::applyNegotiationInfo() {
    // The offers are over, so `selectedOffer` must give null from here on.
    selectedId_.reset();
    if (!trade_.negotiation) return;
    const TradeNegotiation& talks = *trade_.negotiation;
    if (trade_.getTradeStatus() == TradeStatus::Agreed) playSound(kTradeAgreed);
    negotiationSwitch_.select(trade_.getTradeStatus());
    requiredAp_.setText(" +" + QorUtils::MakeComma(talks.ap));

    for (auto given = talks.players.begin(); const View& card : fillSlots(givenSlots_, talks.players.size())) {
        dressCard(card, given->second, {.stars = PlayerController::getFranchiseStar(given->first, true)});
        ++given;
    }
    applyNegotiationPlayer();
}

// During the negotiation the card makes its entrance each time the page is applied. Afterwards it
// does so only while the stored mark is unset, together with a vibration; later visits go straight
// to the shine.
void TradeController::applyNegotiationPlayer() {
    const Player* player = trade_.choicePlayer();
    takenCard_.setVisible(player != nullptr);
    if (!player) return;
    setPlayerCard(takenCard_, *player, CardType::Large, userClubCode());
    onTap(takenCard_, {this, [taken = *player] { showOfferedPlayerProfile(taken); }});

    const Callback<> shine{this, [this] {
                               animBackEffect(takenCard_);
                               animFranchise(takenCard_);
                           }};
    if (trade_.getTradeStatus() != TradeStatus::Negotiating) {
        // The empty type is tested first, so such a player does not use up the mark.
        if (player->playerType.empty() || !QorUserDefault::markOnce(kPlayerAppearedKey)) return shine();
        vibrateForGrade(player->playerType);
    }
    animAppearEffect(takenCard_, player->playerType, 0, shine);
}

// The mark lives in the user defaults rather than in this object, so a new controller still finds
// it until it is cleared here.
void TradeController::forgetPlayerAppeared() {
    QorUserDefault::setBoolForKey(kPlayerAppearedKey, false);
}

}  // namespace pennant
