/*
 * Shows one tab of the shop and carries a purchase through from tap to refreshed totals. Setting
 * up reads the catalogue, works out the tab from the handed number and builds a slot per item. A
 * tap then goes through confirmation, the server request, the slot's update and a message, whose
 * callback refreshes the team's data and shows any skills won.
 */
#include "screens/shop/ShopScene.h"

#include "api/GameApi.h"
#include "layouts/shop/shop.h"
#include "player/SkillComponent.h"
#include "player/SkillResultPopups.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Presenters.h"
#include "shell/TopScene.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr const char* kSlotLayout = "server/ccbi/shop/shop_slot_02.ccbi";
constexpr int kRows = 2;
constexpr int kHelpTopic = 12;

constexpr TextId kBuyItem{120};
constexpr TextId kBought{125};
constexpr TextId kBuySkill{819};

/// The bottom bar's title for each tab that has items.
constexpr std::pair<ShopTab, int> kBarTitles[] = {{kShopTabAp, 27}, {kShopTabTeam, 13}, {kShopTabSkill, 14}};

namespace Slot = layouts::shop_slot_02;
// These values pick the state of the slot's price switch, so they must match the layout's order.
enum PriceCase { kInCash = 1, kInBp, kOnSale };

void fillPrice(View priceSwitch, const Item& item) {
    const View line = priceSwitch.select(isPaidInBp(item) ? kInBp : isOnSale(item) ? kOnSale : kInCash).child(0);
    // The uncut cash price is written beside the reduced one, and only for items on sale.
    if (isOnSale(item)) line.label(Slot::kOldPrice, 0).setText(QorUtils::MakeComma(item.cash));
    line.label(Slot::kAmount).setText(QorUtils::MakeComma(priceOf(item)));
}

void fillSlot(View slot, const Item& item, LayoutOwner& owner) {
    fillPrice(slot.child(Slot::kPrice), item);
    const View details = slot.child(Slot::kDetails);
    // An item without a picture path hides the picture node.
    replaceImage(details.child(Slot::kPicture).setVisible(!item.imgPath.empty()), item.imgPath);
    details.label(Slot::kName).setText(item.name);
    details.label(Slot::kDescription).setText(item.descr);
    // The item id travels in the button's tag, which is how onClickedItem finds the item again.
    slot.child(Slot::kButton).setEnabled(item.buyable).button().setTag(item.itemId);
    showShopBadges(slot.child(Slot::kBadges), item.badges, owner);
}

}  // namespace

void ShopScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiShopTapSwitch", tabSwitch_);
    bind.member("pCcbiAPGrid", grids_[kShopTabAp]);
    bind.member("pCcbiTeamGrid", grids_[kShopTabTeam]);
    bind.member("pCcbiSkillGrid", grids_[kShopTabSkill]);
    bind.member("pCcbiBpLabel", bpLabel_);
    bind.button("onClickedItem", &ShopScene::onClickedItem);
}

void ShopScene::setUp(const JSONNode& answer) {
    shop_ = Shop(answer);
    const int handed = handedInt().value_or(kNoTab);
    // Numbers from kShopTabUnit upward pack two values: the quotient is the tab and the remainder
    // the context for the bottom bar. Smaller numbers are the tab alone.
    const bool hasContext = handed >= kShopTabUnit;
    tab_ = hasContext ? handed / kShopTabUnit : handed;
    bottomBar().setBottomPlag(hasContext ? handed % kShopTabUnit : kNoContext);
    if (handed == kShopTabSkill * kShopTabUnit) addHelpButton(kHelpTopic);

    tabSwitch_.select(tab_);
    // A tab missing from the table gets neither slots nor a title.
    for (const auto& [tab, title] : kBarTitles) {
        if (tab != tab_) continue;
        applyItemInfo(grids_[tab]);
        bottomBar().showVariant(title);
    }
    applyBp();
}

void ShopScene::applyItemInfo(View grid) {
    const std::vector<Item>& items = shop_.itemsOf(tab_);
    root().member("pCcbiSoldOut").setVisible(items.empty());
    auto* cells = grid.as<QorGridLayer>();
    if (items.empty() || !cells) return;

    // Rounds up to whole columns of two: 5 items give (5 + 1) / 2 = 3 columns, and 4 items give 5
    // / 2 = 2.
    cells->setCol((static_cast<int>(items.size()) + kRows - 1) / kRows);
    for (const Item& item : items) fillSlot(addRow(grid, kSlotLayout), item, *this);
    refreshList(grid);
    root().play("Scroll");
}

void ShopScene::applyBp() {
    bpLabel_.setText(QorUtils::MakeComma(topBar().team().bp));
}

void ShopScene::onClickedItem(Node* button) {
    const Item* item = shop_.find(tab_, button->tag());
    if (!item) return;
    // The button sits two levels below its slot, so two steps up reach the view that processItem
    // changes.
    const View slot = View(button).parent().parent();
    // The id is copied, not the item pointer, because the request is sent only after the player
    // has answered.
    const auto buy = [this, slot, itemId = item->itemId] {
        GameApi::buyItem(itemId, {this, [=, this](const JSONNode& answer) { processItem(answer, itemId, slot); }});
    };
    askYesNo(tab_ == kShopTabSkill ? text(kBuySkill, item->name, QorUtils::MakeComma(priceOf(*item)), item->paymentType)
                                   : text(kBuyItem, item->name),
             {this, buy});
}

void ShopScene::processItem(const JSONNode& answer, int itemId, View slot) {
    const Item item(answer["item"]);
    // The slot is closed only when the answer is about the tapped item and it can no longer be
    // bought; otherwise it stays open for another purchase.
    if (item.itemId == itemId && !item.buyable) {
        slot.child(Slot::kButton).setEnabled(false);
        slot.child(Slot::kBadges).hide();
    }
    // The answer is captured by value since the callback outlives this call.
    showMessage(text(kBought, item.name), {this, [this, answer] { showPurchase(answer); }});
}

void ShopScene::showPurchase(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    // The label reads the top bar's team, so it must follow the update above.
    applyBp();
    if (answer["itemResultType"].asText() != "SKILL") return;
    std::shared_ptr<BuySkillList> bought;
    SkillComponent::setBuySkillList(bought, answer, "result");
    if (bought && !bought->skills.empty()) openPopup<SuccessBuySkillPopup>(*bought);
}

}  // namespace pennant
