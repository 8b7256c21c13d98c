/*
 * Draws one pack in its slot and keeps it current while time passes and purchases are made. fill
 * puts a PackSlot node into the slot, sets the fixed texts and prices, starts the sale's countdown
 * and passes the purchase record to setBought, which later purchases call again. A slot leaves its
 * grid when the sale ends or the purchases run out, and refreshShelf then lays out what remains.
 */
#include "screens/live/shop/PackSlot.h"

#include <algorithm>

#include "layouts/live/shop.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "shell/Countdown.h"
#include "shell/LayoutOwner.h"
#include "stage/FontNames.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorGridLayer.h"
#include "widget/RichLabel.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

namespace Slot = layouts::Shop_slot_1;
namespace Shelf = layouts::LiveShopScene;

constexpr TextId kPurchasesLeft = liveText(6, 2);

struct TextLook {
    float fontSize;
    Rgba color;
    float lineHeight;
};
constexpr TextLook kDescriptionLook{20, {57, 79, 106, 255}, 23};
constexpr TextLook kDetailsLook{17, {255, 255, 255, 255}, 19};

View richText(const std::string& markup, const TextLook& look, float width) {
    return RichLabel::create(markup, kRegularFont, look.fontSize, look.color, look.lineHeight, 0, width,
                             Alignment::Left, width);
}

}  // namespace

void refreshShelf(View grid) {
    // A shelf that does not fill the screen's width stands in its middle.
    if (auto* shelf = grid.as<QorGridLayer>()) {
        const auto count = static_cast<float>(grid.childCount());
        // Gaps lie only between slots: 3 slots 200 wide with gaps of 10 take 620. The max keeps an
        // empty grid from counting a negative gap.
        const float row = count * shelf->getItemSize().width + std::max(count - 1, 0.f) * shelf->getGap().width;
        // In a parent 1000 wide, a row of 620 gets a padding of 190; a row wider than the parent
        // gets 0.
        shelf->setPadding({std::max(0.f, (grid.parent().size().width - row) / 2), 0});
    }
    refreshList(grid);
    const View shelf = grid.parent().parent();
    shelf.child(Shelf::kSoldOutNote).setVisible(grid.childCount() == 0);
}

void PackSlot::fill(View slot, const LiveItem& item, std::optional<ItemCoolTime> bought, bool oddColumn) {
    if (!slot) return;
    auto* pack = make<PackSlot>(item);
    // The node must be in the slot before the calls below, since slot() is simply its parent. The
    // tag is what the scene searches the grids for.
    slot.setTag(item.itemId).add(pack);
    slot.child(Slot::kStripe).select(oddColumn);
    slot.child(Slot::kInfoToggle).button().setTag(item.itemId);
    replaceImage(slot.child(Slot::kImage).setVisible(!item.imgPath.empty()), item.imgPath);
    pack->applyTexts();
    pack->setPaymentToBtn();
    pack->setLimitTime();
    // Stays last, because it can remove the slot from the grid.
    pack->setBought(bought);
}

PackSlot* PackSlot::of(View slot) {
    return slot ? slot.node()->firstChildOfType<PackSlot>() : nullptr;
}

void PackSlot::setBought(std::optional<ItemCoolTime> bought) {
    bought_ = bought;
    setCoolTime();
    // Follows setCoolTime because it may remove the slot, and this node with it.
    setBuyCnt();
}

void PackSlot::showInfo(bool shown) {
    slot().child(Slot::kInfoPanel).setVisible(shown);
}

void PackSlot::applyTexts() {
    slot().label(Slot::kName).setText(item_.name);
    const View box = slot().child(Slot::kDescription);
    const View description = box.add(richText(item_.descr, kDescriptionLook, box.size().width));
    // For a box 100 high and a text 40 high this gives 70, which centres a text that hangs from
    // its top edge.
    description.setPosition({0, (box.size().height + description.size().height) / 2});

    const View scroll = slot().child(Slot::kInfoPanel, Slot::kInfoScroll);
    const View details = scroll.child(0).add(richText(item_.descr2, kDetailsLook, scroll.size().width));
    // The scrolled content takes the size of the text, so this has to come before the scroll view
    // is reset.
    details.setPosition({0, details.size().height}).parent().setSize(details.size());
    if (auto* view = scroll.as<QorClippingScrollNode>()) view->reset();
}

void PackSlot::setPaymentToBtn() {
    const std::pair<Slot::Tags, int> prices[] = {
        {Slot::kLpButton, item_.lp}, {Slot::kCashButton, item_.cash}, {Slot::kFreeButton, 0}};
    // The buttons are looked up in every case of the buy area, hidden ones included, so that
    // setCoolTime can later switch cases without filling them again. The free button's 0 means
    // that it gets a tag but no price.
    for (const View& view : slot().child(Slot::kBuyArea).children()) {
        for (const auto& [tag, price] : prices) {
            const View button = view.find(tag).button().setTag(item_.itemId);
            if (button && price > 0) button.member("price").setText(QorUtils::MakeComma(price));
        }
    }
}

void PackSlot::setLimitTime() {
    if (item_.endDate <= 0) return;
    const View label = slot().label(Slot::kLimit).show();
    startCountdown(this, item_.endDate,
                   {this, [label](std::int64_t left) { label.setText(SimpleTime::getRemainLongTimeStr(left)); }},
                   {this, &PackSlot::leaveGrid});
}

void PackSlot::setCoolTime() {
    const std::int64_t now = GameContext::getInstance()->time;
    slot().child(Slot::kBuyArea).select(item_.buyView(bought_, now));
    const View label = slot().label(Slot::kCoolTime).setVisible(item_.isCooling(bought_, now));
    // A countdown left from an earlier purchase is stopped here, or it would go on writing to the
    // hidden label.
    if (!label.isVisible()) return stopCountdown(label.node());
    // Runs on the label, while the sale's countdown runs on this node, so stopping one leaves the
    // other alone. bought_ has a value here, because isCooling requires one.
    startCountdown(label.node(), bought_->resetDate,
                   {this, [label](std::int64_t left) { label.setText(SimpleTime::getRemainTimeStr(left)); }},
                   {this, &PackSlot::setCoolTime});
}

void PackSlot::setBuyCnt() {
    if (item_.maxBuyCnt <= 0) return;
    // With a limit of 5 and 2 purchases, 3 are left; no record counts as no purchases. Widening
    // the limit first keeps the subtraction from overflowing an int.
    const std::int64_t left = std::int64_t{item_.maxBuyCnt} - (bought_ ? bought_->buyCnt : 0);
    if (left <= 0) return leaveGrid();
    // The label is the sale's countdown if there is one.
    if (item_.endDate <= 0) slot().label(Slot::kLimit).show().setText(text(kPurchasesLeft, left));
}

void PackSlot::leaveGrid() {
    // Fetched before the removal, after which neither slot() nor any member may be used.
    const View grid = slot().parent();
    slot().remove();
    refreshShelf(grid);
}

}  // namespace pennant
