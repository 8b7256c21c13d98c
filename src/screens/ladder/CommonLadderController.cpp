#include "screens/ladder/CommonLadderController.h"

#include "model/Main.h"
#include "services/QorUtils.h"
#include "stage/Label.h"
#include "widget/ConditionalNodes.h"
#include "widget/LadderGradeInfo.h"

namespace pennant::CommonLadderController {

void applyLadderTitle(const LadderSeasonInfo& season, View year, View number, View daysLeft, View secondDaysLeft) {
    const std::string remaining = "(" + QorUtils::getRemainDaysLeftStr(season.endDate) + ")";
    year.setNumber(season.year);
    number.setNumber(season.no);
    daysLeft.setText(remaining);
    secondDaysLeft.setText(remaining);
}

void applyTier(View node, const std::string& gradeCode, int subGrade) {
    const View badge = node.find(0);
    if (!badge.tryAs<vt_switch>()) return;
    const View shown = badge.select(LadderGradeInfo::getChangeGrade(gradeCode));
    if (shown.childCount() == 0) return;
    for (const View& part : shown.at(0).children()) {
        if (part.tryAs<Label>()) part.setNumber(subGrade);
    }
}

}  // namespace pennant::CommonLadderController
