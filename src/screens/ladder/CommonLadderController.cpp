/*
 * Fills the parts that ladder screens have in common: season title, tier badge, score and one-row
 * grids. The functions keep no state and work only on the views handed to them.
 */
#include "screens/ladder/CommonLadderController.h"

#include "layouts/ladder/components.h"
#include "model/Main.h"
#include "services/QorUtils.h"
#include "stage/Label.h"
#include "widget/ConditionalNodes.h"
#include "widget/LadderGradeInfo.h"
#include "widget/QorGridLayer.h"

namespace pennant::CommonLadderController {
namespace {

namespace Score = layouts::LadderScore;

}  // namespace

void applyLadderTitle(const LadderSeasonInfo& season, View year, View number, View daysLeft, View secondDaysLeft) {
    const std::string remaining = "(" + QorUtils::getRemainDaysLeftStr(season.endDate) + ")";
    year.setNumber(season.year);
    number.setNumber(season.no);
    daysLeft.setText(remaining);
    secondDaysLeft.setText(remaining);
}

void applyTier(View node, const std::string& gradeCode, int subGrade) {
    const View badge = node.find(0);
    // A node whose child 0 is not a switch is left untouched, and so is a shown case without
    // children.
    if (!badge.tryAs<vt_switch>()) return;
    const View shown = badge.select(LadderGradeInfo::getChangeGrade(gradeCode));
    if (shown.childCount() == 0) return;
    for (const View& part : shown.at(0).children()) {
        if (part.tryAs<Label>()) part.setNumber(subGrade);
    }
}

void applyScore(View score, int left, int right, bool isRightWinner) {
    const View runs = score.select(isRightWinner);
    runs.label(Score::kLeftRuns).setNumber(left);
    runs.label(Score::kRightRuns).setNumber(right);
}

void centerInOneRow(View grid, int columns) {
    auto* cells = grid.as<QorGridLayer>();
    if (!cells) return;
    // The grid gets at least one column, so a count of 0 becomes 1. The refresh comes last so that
    // it lays out the cells with both new settings.
    cells->setCol(std::max(columns, 1));
    cells->setIsAutoResize(true);
    cells->refresh();
}

}  // namespace pennant::CommonLadderController
