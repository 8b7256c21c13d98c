#pragma once

#include <functional>
#include <string>

#include "layouts/live/rankings.h"
#include "screens/live/ranking/RankPlayer.h"
#include "widget/View.h"

// What the main screen's rankings and the leaderboards share; the components are in assets/live/rankings.xml.

namespace pennant {

class LayoutOwner;

/// Children of a `<LiveRankRow>` or `<LiveRankLeader>`, which every ranked slot is, so that all number them alike.
namespace RankSlot = layouts::LiveRankRow;
/// The figure of a slot's points.
namespace RankPoints = layouts::LivePointsLine;

/// The league's rankings know no owner's copy, so they open a player's plainest card.
constexpr const char* kRankedCardGrade = "B";

void fillRankSlot(View slot, int rank, const std::string& name, int points, bool oddRow);
/// The slot's button takes `buttonTag`.
void fillRankPlayer(View slot, const RankPlayer& player, int buttonTag, bool oddRow);

struct RankLayouts {
    const char* leader;
    const char* row;
};

/// Fills a `<LiveRankList>` of `count` entries: the first in a large slot, the others in a recycling list.
void fillRankList(LayoutOwner& owner, View list, RankLayouts layouts, int count,
                  const std::function<void(View slot, int index)>& fill);
/// Brings in the slots of a `<LiveRankList>` one after another.
void revealRankList(View list);
/// Makes a `<LiveRankList>` forget the finger, which has turned the page.
void releaseRankList(View list);

}  // namespace pennant
