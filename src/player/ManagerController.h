#pragma once

#include "player/Manager.h"
#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// Fills the layout components that show a manager. A null manager leaves them blank.
namespace ManagerController {

/// Fills a `<ManagerCard>`.
void applyManagerCardInfo(View card, const ManagerCandidate* manager);
/// Fills a `<StrategyStyles>`, or any node whose children are labels.
void applyStrategyStyle(View labels, const ManagerCandidate* manager);
/// Fills a `<CoachingStyles>`, or any grid.
void applyCoachingStyle(View grid, LayoutOwner& owner, const ManagerCandidate* manager);

/// Fills the layout's members for his titles and his league and ladder records.
void applyRecords(View layout, const MyManager& manager);
/// "2 / 3": the seasons played of his contract.
void applyServiceTime(View label, const MyManager& manager);
void applyRenewalCount(View label, const MyManager& manager);

}  // namespace ManagerController

}  // namespace pennant
