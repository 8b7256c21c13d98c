/*
 * Offers a refill in one of two forms, chosen by isFullCharge: a full charge for cash with a
 * countdown, or a row of the club's own items. Using either ends in processBuyItem, which closes
 * the popup and passes the answer to the top bar. When the countdown runs out, requestReset
 * fetches a new price and reset time, and processReset starts the countdown again. If that fails,
 * processResetError waits until the popup is on top and then starts over with the old time.
 */
#include "screens/rewards/RefillPopup.h"

#include "api/GameApi.h"
#include "layouts/rewards/refill.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "shell/CommonPopup.h"
#include "shell/Countdown.h"
#include "shell/TopScene.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr TextId kRefilled{784};
constexpr const char* kRetryTimer = "retry";

namespace Slot = layouts::refill_01;

}  // namespace

Refill::Refill(const JSONNode& json)
    : chargeConsumeCash(json["chargeConsumeCash"].asInt()),
      resetDate(json["resetDate"].asInt64()),
      isFullCharge(json["isFullCharge"].asBool()) {
    // The map sorts the items by code, and that order becomes the order of the slots. Of two items
    // with one code, emplace keeps the first.
    for (const Item& item : listOf<Item>(json["items"])) items.emplace(item.itemAttrCode, item);
    for (const auto& [code, count] : json["ownItems"].members()) ownItems[code] = count.asInt();
}

RefillPopup::RefillPopup(Refill offer, RefillType type)
    : Popup("server/ccbi/popup/RefillPopup.ccbi"), offer_(std::move(offer)), type_(type) {}

void RefillPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiRefillTypeSwitch", viewSwitch_);
    bind.member("pCcbiOwnRefillSwitch", gaugeSwitch_);
    bind.member("pCcbiRefillGrid", grid_);
    bind.member("pCcbiEmptyNode", noItems_);
    bind.member("pCcbiEnergyNode", energyNode_);
    bind.member("pCcbiTicketNode", ticketNode_);
    bind.member("pCcbiRemainTimeLabel", remainTime_);
    bind.member("pCcbiCashLabel", price_);
    bind.button("onClickedOkBtn", &RefillPopup::onClickedOkBtn);
    bind.button("onClickedItem", &RefillPopup::onClickedItem);
}

void RefillPopup::setUp() {
    viewSwitch_.select(offer_.isFullCharge);
    if (offer_.isFullCharge) {
        applyFullCharge();
    } else {
        applyItems();
    }
}

// Runs again after a renewed offer and after a failed reset, so it must draw everything from
// offer_ and start the countdown anew.
void RefillPopup::applyFullCharge() {
    gaugeSwitch_.select(type_);
    price_.setText(QorUtils::MakeComma(offer_.chargeConsumeCash));
    const auto showTime = [this](std::int64_t left) { remainTime_.setText(SimpleTime::getRemainTimeStr(left)); };
    startCountdown(this, offer_.resetDate, {this, showTime}, {this, &RefillPopup::requestReset});
}

void RefillPopup::applyItems() {
    energyNode_.setVisible(type_ == RefillType::Energy);
    ticketNode_.setVisible(type_ == RefillType::Ticket);
    noItems_.setVisible(offer_.items.empty());
    int index = 0;
    for (const auto& [code, item] : offer_.items) {
        // The lookup adds a missing code with a count of 0, so an item the server gives no count
        // for appears as not owned, with its button off.
        const int owned = offer_.ownItems[code];
        const View slot = addRow(grid_, "server/ccbi/popup/refill/refill_01.ccbi");
        replaceImage(slot.child(Slot::kImage), item.imgPath);
        slot.label(Slot::kName).setText(item.name);
        slot.child(Slot::kCount).label(0).setNumber(owned);
        // The tag is the slot's position in the map, not an item code. It stays valid because
        // offer_.items is not changed after construction.
        slot.child(Slot::kUseButton).setEnabled(owned > 0).button().setTag(index++);
    }
    // As many columns as items puts them all in one row; an empty offer still gets 1 column.
    if (auto* grid = grid_.as<QorGridLayer>()) grid->setCol(std::max(1, index));
    refreshList(grid_);
}

void RefillPopup::onClickedOkBtn() {
    GameApi::useFullCharge(chargeType(), {this, &RefillPopup::processBuyItem, &RefillPopup::processError});
}

void RefillPopup::onClickedItem(Node* sender) {
    // Walking past the end of the map would be undefined behaviour. With three items, tags 0 to 2
    // pass, and tag 1 picks the second code in sorted order.
    if (sender->tag() < 0 || sender->tag() >= std::ssize(offer_.items)) return;
    GameApi::useInventoryItem(std::next(offer_.items.begin(), sender->tag())->first,
                              {this, &RefillPopup::processBuyItem, &RefillPopup::processError});
}

void RefillPopup::processBuyItem(const JSONNode& answer) {
    closePopup();
    topBar().UpdateAllData(answer, true);
    // The notice depends on the answer holding a result; without one, the popup closes and the
    // data is updated in silence.
    if (answer.has("result")) CommonPopup::createPopup(text(kRefilled), {.continueCaption = true});
}

bool RefillPopup::processError() {
    closePopup();
    return false;
}

void RefillPopup::requestReset() {
    // Asks once for a reset time. If 5000 runs out, the field is empty, so 5000 is stored and the
    // request goes out; a second end for 5000 stops here, while a renewed 9000 asks again.
    if (std::exchange(refreshedFor_, offer_.resetDate) == offer_.resetDate) return;
    GameApi::refreshFullCharge(chargeType(), {this, &RefillPopup::processReset, &RefillPopup::processResetError});
}

bool RefillPopup::processResetError() {
    // The offer stays open and asks again in the first frame that the error's word no longer covers it, so that a
    // refusal that lasts does not pile up a word for every answer.
    refreshedFor_.reset();
    everyFrame(
        [this](float) {
            // Checked in each frame: as long as another popup lies on top, nothing happens and the
            // timer keeps running.
            if (Popup::topmost() != this) return;
            // Cancelled before the countdown restarts, so one failure leads to one new attempt.
            // That attempt gets past requestReset because refreshedFor_ was emptied above.
            cancelTimer(kRetryTimer);
            applyFullCharge();
        },
        kRetryTimer);
    return false;
}

void RefillPopup::processReset(const JSONNode& answer) {
    // Just the price and the time are taken over; the kind of offer and the items stay as they
    // were when the popup opened.
    const Refill renewed(answer);
    offer_.chargeConsumeCash = renewed.chargeConsumeCash;
    offer_.resetDate = renewed.resetDate;
    applyFullCharge();
}

}  // namespace pennant
