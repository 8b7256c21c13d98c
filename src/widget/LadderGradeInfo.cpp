/*
 * Translates ladder grades between server codes, display names and indices through one table,
 * whose row number is the grade's index. The lookups fall back to the top row or to their own
 * input, so none of them reports a failure. The badge function only writes the sub-grade into a
 * label.
 */
#include "widget/LadderGradeInfo.h"

#include <algorithm>

#include "services/Texts.h"
#include "stage/Label.h"

namespace pennant::LadderGradeInfo {
namespace {

struct Grade {
    const char* professional;
    const char* code;
    const char* name;
};

constexpr Grade kGrades[kGradeCount] = {
    {"BRONZE", "GREEN", "NOVICE"},    {"SILVER", "BASIC", "JUNIOR"}, {"GOLD", "PREMIUM", "SENIOR"},
    {"PLATINUM", "SUPREME", "GRAND"}, {"DIAMOND", "LUX", "MASTER"},  {"CHAMPION", "CHALLENGE", "CHALLENGER"},
};

// The member pointer picks the column for the other groups; an index of -1 or 9 reads row 5.
std::string gradeAt(const std::string& groupCode, int index, const char* Grade::*otherGroups) {
    const Grade& grade = kGrades[index >= 0 && index < kTopGrade ? index : kTopGrade];
    return groupCode == "PROFESSIONAL" ? grade.professional : grade.*otherGroups;
}

}  // namespace

int getLadderGradeIndex(const std::string& grade) {
    // The top row needs no comparison, since whatever the first five miss gets its index anyway.
    for (int index = 0; index < kTopGrade; ++index) {
        const Grade& row = kGrades[index];
        if (grade == row.professional || grade == row.code || grade == row.name) return index;
    }
    return kTopGrade;
}

std::string getLadderGradeStrByIndex(const std::string& groupCode, int index) {
    return gradeAt(groupCode, index, &Grade::name);
}

std::string getLadderGradeStr(const std::string& groupCode, int index) {
    return gradeAt(groupCode, index, &Grade::code);
}

std::string getChangeGrade(const std::string& grade) {
    // "PREMIUM" becomes "SENIOR", while "GOLD" is in no `code` field and stays, being a display
    // name already.
    const auto* row = std::ranges::find_if(kGrades, [&](const Grade& each) { return grade == each.code; });
    return row == std::end(kGrades) ? grade : row->name;
}

std::string getTierText(const std::string& grade, int subGrade) {
    const std::string name = keywordText(getChangeGrade(grade));
    return subGrade == 0 ? name : name + " " + std::to_string(subGrade);
}

View setLadderTierNewNode(View badge, const std::string& displayName, int subGrade) {
    const View shown = badge.select(displayName);
    if (shown.childCount() == 0) return {};
    const View tier = shown.at(0);
    // A badge without a label at either depth is still returned, just without a number.
    const View label = tier.find(0).tryAs<Label>() ? tier.find(0) : tier.find(0, 0);
    if (label.tryAs<Label>()) label.setNumber(subGrade);
    return tier;
}

}  // namespace pennant::LadderGradeInfo
