#pragma once

#include <string>

#include "widget/View.h"

namespace pennant {

struct LadderSeasonInfo;

/// What the four ladder screens show alike.
namespace CommonLadderController {

/// The season's year and number, and the time that it has left in one or two labels.
void applyLadderTitle(const LadderSeasonInfo& season, View year, View number, View daysLeft, View secondDaysLeft = {});
/// Fills the tier switch that is the node's child 0: every label in the shown case's first child gets the sub-grade.
void applyTier(View node, const std::string& gradeCode, int subGrade);

/// Fills the layout component `<LadderScore>`, which stresses the winner's runs.
void applyScore(View score, int left, int right, bool isRightWinner);

/// Shrinks a grid of fixed cells to one row of so many, around its centre.
void centerInOneRow(View grid, int columns);

}  // namespace CommonLadderController

}  // namespace pennant
