/*
 * Runs the shop: it lists the packs in two grids, sells or gives them away after a question, and
 * exchanges LP for AP. shop_ holds the data, while each listed pack has a PackSlot that draws it;
 * the item id, used as a tag, leads from a pressed button back to its slot. A purchase goes from
 * questionBuyItem through the popup to the server, and its answer updates the bars, shop_ and then
 * the slots. The exchange part is redrawn from shop_ by applyExchangeCategory after each change.
 */
#include "screens/live/shop/LiveShopScene.h"

#include "api/LiveGameApi.h"
#include "model/LivePlayer.h"
#include "model/MyTeam.h"
#include "screens/live/popups/OpenBoostPopup.h"
#include "screens/live/shop/PackSlot.h"
#include "services/GameContext.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "shell/Countdown.h"
#include "shell/LiveSceneManager.h"
#include "shell/TopBar.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

constexpr const char* kSlot = "server/ccbi/Live/Shop/Shop_slot_1.ccbi";
constexpr TextId kAskToBuy{120};
constexpr TextId kExchanged = liveText(6, 1);

}  // namespace

void LiveShopScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiTabBtn", tabs_);
    bind.member("pCcbiTabSwitch", tabSwitch_);
    bind.member("pCcbiSpecialCardPackGrid", specialGrid_);
    bind.member("pCcbiCardPackGrid", cardPackGrid_);
    bind.member("pCcbiLpCompositeLabel", lpLine_);
    bind.member("pCcbiApCompositeLabel", apLine_);
    bind.member("pCcbiExchangeBtn", exchangeButton_);
    bind.member("pCcbiRemainExchangeTimeLabel", exchangeTimeLabel_);
    bind.member("pCcbiExchangeAniNode", exchangeAnimation_);
    // The sender's tag is the item id that PackSlot gave the button. The payment type depends on
    // which button was pressed, and an empty one stands for a free pack.
    bind.button("onClickedBuyLP", [this](Node* sender) { questionBuyItem(sender->tag(), "LP"); });
    bind.button("onClickedBuyCash", [this](Node* sender) { questionBuyItem(sender->tag(), "CASH"); });
    bind.button("onClickedBuyFree", [this](Node* sender) { questionBuyItem(sender->tag(), ""); });
    bind.button("onClickedInfo", &LiveShopScene::onClickedInfo);
    // A tab's tag doubles as the case of the switch that shows its page.
    bind.button("onClickedTabBtn", [this](Node* tab) { tabSwitch_.select(tab->tag()); });
    bind.button("onClickedExchange", [this] { LiveGameApi::exchange({this, &LiveShopScene::processExchange}); });
}

void LiveShopScene::setUp(const JSONNode& answer) {
    checkEvent("reachedShop");
    shop_ = LiveShop(answer);
    applyCardPackItems(specialGrid_, shop_.specialPacks);
    applyCardPackItems(cardPackGrid_, shop_.cardPacks);
    applyExchangeCategory();

    const bool hasFreePack = shop_.checkIsFreeCardPack(GameContext::getInstance()->time);
    setShopCategory(hasFreePack ? ShopCategory::CardPack : ShopCategory::Special);
    // Only the slots of the tab just opened play their entrance, so this choice of grid must match
    // the category above.
    for (const View& slot : (hasFreePack ? cardPackGrid_ : specialGrid_).children()) slot.play("in");
}

void LiveShopScene::setShopCategory(ShopCategory category) {
    if (auto* tab = tabs_.child(category).as<QorExtRadioButton>()) tab->activate(false);
}

void LiveShopScene::applyCardPackItems(View grid, const std::vector<LiveItem>& packs) {
    for (const LiveItem& pack : packs) {
        const std::optional<ItemCoolTime> bought = shop_.coolTimeOf(pack.itemId);
        if (!pack.checkPossibleBuyItem(bought)) continue;
        // Taken from the slots already in the grid and not from the position in packs, so a
        // skipped pack does not upset the column pattern. Read before addRow, the count is 0 for
        // the first slot.
        const bool oddColumn = grid.childCount() % 2 == 1;
        PackSlot::fill(addRow(grid, kSlot), pack, bought, oddColumn);
    }
    refreshShelf(grid);
}

PackSlot* LiveShopScene::findSlot(int itemId) const {
    const View special = specialGrid_.find(itemId);
    return PackSlot::of(special ? special : cardPackGrid_.find(itemId));
}

void LiveShopScene::onClickedInfo(Node* toggle) {
    const auto* button = View(toggle).as<QorExtToggleButton>();
    // The toggle lies two levels below its slot, and the PackSlot is a direct child of that slot.
    PackSlot* pack = PackSlot::of(View(toggle).parent().parent());
    if (button && pack) pack->showInfo(button->isOn());
}

void LiveShopScene::questionBuyItem(int itemId, const std::string& paymentType) {
    const PackSlot* pack = findSlot(itemId);
    if (!pack) return;
    // Captures the id and payment type by value, because it runs when the player agrees, after
    // this call has returned.
    const auto buy = [this, itemId, paymentType] {
        const auto process = paymentType.empty() ? &LiveShopScene::processFreeItem : &LiveShopScene::processBuyItem;
        LiveGameApi::buyItem(itemId, paymentType, {this, process});
    };
    LiveYesNoPopup::create(text(kAskToBuy, pack->item().name), {this, buy});
}

void LiveShopScene::processBuyItem(const JSONNode& answer) {
    applyBars(answer);
    if (answer["team"].isObject()) GameContext::getInstance()->team = std::make_shared<MyTeam>(answer["team"]);
    OpenBoostPopup::create(GetLivePlayerList(answer["result"]), LiveItem(answer["item"]).imgPath);

    // Without this check, an answer that has no cool times would wipe the ones already held.
    if (!answer.has("teamItemAttrs")) return;
    shop_.setCoolTimeMap(answer);
    // Goes through the cool times and not the grids' children, because setBought can take a
    // used-up slot out of its grid. Items without a slot are passed over.
    for (const auto& [itemId, bought] : shop_.coolTimes) {
        if (PackSlot* pack = findSlot(itemId)) pack->setBought(bought);
    }
}

void LiveShopScene::processFreeItem(const JSONNode& answer) {
    checkEvent("finishedFreePacks");
    const int itemId = answer["item"]["itemId"].asInt(-1);
    // Must be asked before processBuyItem, which may remove the slot when this was the last
    // purchase allowed.
    const bool wasListed = findSlot(itemId) != nullptr;
    // Drops the old records, so that an answer without cool times leaves nothing for coolTimeOf to
    // find and no reminder is set from an outdated reset date.
    shop_.coolTimes.clear();
    processBuyItem(answer);
    if (const std::optional<ItemCoolTime> bought = shop_.coolTimeOf(itemId); bought && wasListed) {
        LocalPushManager::sharedManager()->registerFreeCardPack(bought->resetDate);
    }
}

void LiveShopScene::applyExchangeCategory() {
    // Without exchange terms the button is disabled and the rest of the page stays untouched.
    const bool isAvailable = shop_.exchange && shop_.exchange->resetDate == 0;
    exchangeButton_.setEnabled(isAvailable);
    if (!shop_.exchange) return;
    lpLine_.label(0).setText(QorUtils::MakeComma(shop_.exchange->lp));
    apLine_.label(0).setText(QorUtils::MakeComma(shop_.exchange->ap));
    exchangeAnimation_.play(isAvailable ? "replay" : kDefaultTimeline);
    if (isAvailable) return;
    const auto showTime = [this](std::int64_t left) { exchangeTimeLabel_.setText(SimpleTime::getRemainTimeStr(left)); };
    // When the wait is over, the exchange reopens without asking the server: a resetDate of 0
    // makes the second pass take the available branch, which returns before starting another
    // countdown.
    const auto reopen = [this] {
        shop_.exchange->resetDate = 0;
        applyExchangeCategory();
    };
    startCountdown(this, shop_.exchange->resetDate, {this, showTime}, {this, reopen});
}

void LiveShopScene::processExchange(const JSONNode& answer) {
    // Comes before the redraw, which reads shop_. An answer without exchange terms leaves the old
    // ones in place.
    shop_.setExchangeInfo(answer);
    applyBars(answer);
    applyExchangeCategory();
    LiveOKPopup::create(text(kExchanged));
}

void LiveShopScene::applyBars(const JSONNode& answer) {
    liveSceneMgr().topBar().setMyTeam(answer);
    updateRosterStatus(answer);
}

}  // namespace pennant
