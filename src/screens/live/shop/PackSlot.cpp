#include "screens/live/shop/PackSlot.h"

#include <algorithm>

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

enum SlotTag {
    kName = 1,
    kDescription = 2,
    kLimit = 3,
    kCoolTime = 4,
    kStripe = 6,
    kImage = 7,
    kBuyArea = 13,
    kInfoPanel = 18,
    kInfoToggle = 19,
};
enum ItemTag { kCashButton = 14, kLpButton = 15, kFreeButton = 16 };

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
    constexpr int kSoldOutNote = 0;
    // A shelf that does not fill the screen's width stands in its middle.
    if (auto* shelf = grid.as<QorGridLayer>()) {
        const auto count = static_cast<float>(grid.childCount());
        const float row = count * shelf->getItemSize().width + std::max(count - 1, 0.f) * shelf->getGap().width;
        shelf->setPadding({std::max(0.f, (grid.parent().size().width - row) / 2), 0});
    }
    refreshList(grid);
    const View shelf = grid.parent().parent();
    shelf.child(kSoldOutNote).setVisible(grid.childCount() == 0);
}

void PackSlot::fill(View slot, const LiveItem& item, std::optional<ItemCoolTime> bought, bool oddColumn) {
    if (!slot) return;
    auto* pack = make<PackSlot>(item);
    slot.setTag(item.itemId).add(pack);
    slot.child(kStripe).select(oddColumn);
    slot.child(kInfoToggle).button().setTag(item.itemId);
    replaceImage(slot.child(kImage).setVisible(!item.imgPath.empty()), item.imgPath);
    pack->applyTexts();
    pack->setPaymentToBtn();
    pack->setLimitTime();
    pack->setBought(bought);
}

PackSlot* PackSlot::of(View slot) {
    return slot ? slot.node()->firstChildOfType<PackSlot>() : nullptr;
}

void PackSlot::setBought(std::optional<ItemCoolTime> bought) {
    bought_ = bought;
    setCoolTime();
    setBuyCnt();
}

void PackSlot::showInfo(bool shown) {
    slot().child(kInfoPanel).setVisible(shown);
}

void PackSlot::applyTexts() {
    slot().label(kName).setText(item_.name);
    const View box = slot().child(kDescription);
    const View description = box.add(richText(item_.descr, kDescriptionLook, box.size().width));
    description.setPosition({0, (box.size().height + description.size().height) / 2});

    const View scroll = slot().child(kInfoPanel, kInfoPanel);
    const View details = scroll.child(0).add(richText(item_.descr2, kDetailsLook, scroll.size().width));
    details.setPosition({0, details.size().height}).parent().setSize(details.size());
    if (auto* view = scroll.as<QorClippingScrollNode>()) view->reset();
}

void PackSlot::setPaymentToBtn() {
    const std::pair<ItemTag, int> prices[] = {{kLpButton, item_.lp}, {kCashButton, item_.cash}, {kFreeButton, 0}};
    for (const View& view : slot().child(kBuyArea).children()) {
        for (const auto& [tag, price] : prices) {
            const View button = view.find(tag).button().setTag(item_.itemId);
            if (button && price > 0) button.member("price").setText(QorUtils::MakeComma(price));
        }
    }
}

void PackSlot::setLimitTime() {
    if (item_.endDate <= 0) return;
    const View label = slot().label(kLimit).show();
    startCountdown(this, item_.endDate,
                   {this, [label](std::int64_t left) { label.setText(SimpleTime::getRemainLongTimeStr(left)); }},
                   {this, &PackSlot::leaveGrid});
}

void PackSlot::setCoolTime() {
    const std::int64_t now = GameContext::getInstance()->time;
    slot().child(kBuyArea).select(item_.buyView(bought_, now));
    const View label = slot().label(kCoolTime).setVisible(item_.isCooling(bought_, now));
    if (!label.isVisible()) return stopCountdown(label.node());
    startCountdown(label.node(), bought_->resetDate,
                   {this, [label](std::int64_t left) { label.setText(SimpleTime::getRemainTimeStr(left)); }},
                   {this, &PackSlot::setCoolTime});
}

void PackSlot::setBuyCnt() {
    if (item_.maxBuyCnt <= 0) return;
    const std::int64_t left = std::int64_t{item_.maxBuyCnt} - (bought_ ? bought_->buyCnt : 0);
    if (left <= 0) return leaveGrid();
    // The label is the sale's countdown if there is one.
    if (item_.endDate <= 0) slot().label(kLimit).show().setText(text(kPurchasesLeft, left));
}

void PackSlot::leaveGrid() {
    const View grid = slot().parent();
    slot().remove();
    refreshShelf(grid);
}

}  // namespace pennant
