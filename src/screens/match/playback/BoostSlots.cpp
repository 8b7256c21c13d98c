/*
 * Shows the user's boost items and plays a cell's timeline when a replay record names its item.
 * Cells, button tags and `items_` share one index, which is how a code or a tap finds its
 * counterpart. `items_` is a view into the match result and `pace_` a reference, so the match and
 * the pace must outlive this object.
 */
#include "screens/match/playback/BoostSlots.h"

#include <algorithm>

#include "layouts/match/playback/interface.h"
#include "playengine/BEngineReplayData.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

namespace Interface = layouts::gameplay_ui;
namespace Boost = layouts::gp_boost;
constexpr size_t kMostItems = 3;
enum BoostSide { kAwaySide = 1, kHomeSide = 2 };

}  // namespace

BoostSlots::BoostSlots(View ui, const MatchProgress& match, const Pace& pace)
    : items_(match.result().boostingItems), pace_(pace) {
    // Without items the views stay unset. The other methods never reach them, as both are bounded
    // by the size of `items_`.
    if (items_.empty()) return;
    items_ = items_.first(std::min(items_.size(), kMostItems));
    const View side =
        ui.child(Interface::kBoosts).select(match.isUsers(TeamType::Home) ? kHomeSide : kAwaySide).child(0);
    cells_ = side.child(Interface::kBoostCounts).select(items_.size());
    bubble_ = side.child(Interface::kBoostBubble);
    for (size_t i = 0; i < items_.size(); ++i) {
        const View cell = cells_.child(i, 0);
        replaceImage(cell.child(Boost::kBadge, Boost::kImage), items_[i].imgPath);
        cell.child(Boost::kBadge, Boost::kButton).button().setTag(i);
        cell.label(Boost::kName, 0).setText(items_[i].name);
    }
}

void BoostSlots::animBoosts(std::span<const std::string> codes) {
    for (const std::string& code : codes.first(std::min(codes.size(), items_.size()))) {
        const auto item = std::ranges::find(items_, code, &GameBoosting::itemAttrCode);
        // The cell follows from the item's place in `items_`, not from the code's place in the
        // record.
        if (code != kNoReplayCode && item != items_.end()) pace_.play(cells_.child(item - items_.begin(), 0), "boost");
    }
}

void BoostSlots::onClickedBoost(View button) {
    // A negative tag turns into a huge index here and fails the range check.
    const auto index = static_cast<size_t>(button.tag());
    if (index < items_.size()) showBubble(bubble_, items_[index].name, pace_);
}

}  // namespace pennant
