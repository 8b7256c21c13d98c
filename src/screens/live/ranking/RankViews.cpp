/*
 * Fills the ranked slots that several screens share. fillRankList puts entry 0 into the large
 * leader slot and gives the rest to a recycling grid, calling the caller's `fill` for both; that
 * callback can use fillRankPlayer, which builds on fillRankSlot.
 */
#include "screens/live/ranking/RankViews.h"

#include <array>

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/lists/SlotChain.h"
#include "services/QorUtils.h"
#include "shell/LayoutOwner.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

/// Children of a `<LiveRankList>`, which the main screen's rankings and the leaderboards' pages hold.
namespace List = layouts::LiveRankList;
namespace Leader = layouts::LiveRankLeader;
// The fill functions address leader and row alike through RankSlot. If the two layouts ever number
// these children differently, the build stops here instead of text landing in the wrong child.
static_assert(std::array<int, 7>{Leader::kStripe, Leader::kRank, Leader::kName, Leader::kPoints, Leader::kTeamCode,
                                 Leader::kButton, Leader::kPicture} ==
              std::array<int, 7>{RankSlot::kStripe, RankSlot::kRank, RankSlot::kName, RankSlot::kPoints,
                                 RankSlot::kTeamCode, RankSlot::kButton, RankSlot::kPicture});

}  // namespace

void fillRankSlot(View slot, int rank, const std::string& name, int points, bool oddRow) {
    slot.label(RankSlot::kRank).setText(QorUtils::getLocalizeRank(rank));
    slot.label(RankSlot::kName).setText(name);
    slot.label(RankSlot::kPoints, RankPoints::kFigure).setText(std::to_string(points));
    slot.child(RankSlot::kStripe).select(oddRow ? 2 : 1);
}

void fillRankPlayer(View slot, const RankPlayer& player, int buttonTag, bool oddRow) {
    fillRankSlot(slot, player.rank, player.name, player.point, oddRow);
    slot.label(RankSlot::kTeamCode).setText(player.teamCode);
    slot.child(RankSlot::kButton).button().setTag(buttonTag);
    LivePlayerCardController::setSimplePlayerImage(slot.child(RankSlot::kPicture), player.imgPath);
}

void fillRankList(LayoutOwner& owner, View list, RankLayouts layouts, int count,
                  const std::function<void(View slot, int index)>& fill) {
    // Emptied even when count is 0, so a refill with no entries leaves no old leader behind.
    const View leader = list.child(List::kLeader).removeAllChildren();
    if (count > 0) fill(owner.loadInto(leader, layouts.leader), 0);

    auto* grid = list.child(List::kScroll, 0).as<QorGridLayer>();
    if (!grid) return;
    // The grid starts at entry 1: with 10 entries it holds 9 cells, and cell 0 shows entry 1. The
    // max keeps an empty list at 0 instead of -1. `fill` is captured by copy, because the grid may
    // call it after this function has returned.
    grid->recycle(std::max(count - 1, 0),
                  {&owner, [&owner, grid, layouts] { return owner.addRow(grid, layouts.row).node(); }},
                  {&owner, [fill](Node* cell, int index) { fill(cell, index + 1); }});
}

void revealRankList(View list) {
    revealSlots(list.child(List::kLeader));
    revealSlots(list.child(List::kScroll, 0));
}

void releaseRankList(View list) {
    if (auto* scroll = list.child(List::kScroll).as<QorClippingScrollNode>()) scroll->setScrollTouch(std::nullopt);
}

}  // namespace pennant
