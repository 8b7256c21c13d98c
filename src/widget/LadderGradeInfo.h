#pragma once

#include <string>

#include "widget/View.h"

/// The six grades of a ladder group, from index 0 (the lowest) to 5, and the badge that shows one.
/// The "PROFESSIONAL" group's server codes are also its display names; every other group has a pair for each grade.
namespace pennant::LadderGradeInfo {

constexpr int kGradeCount = 6;
constexpr int kTopGrade = kGradeCount - 1;

/// For a server code or a display name; anything else counts as the top grade.
int getLadderGradeIndex(const std::string& grade);
/// The display name. An index out of range gives the top grade.
std::string getLadderGradeStrByIndex(const std::string& groupCode, int index);
/// The server code. An index out of range gives the top grade.
std::string getLadderGradeStr(const std::string& groupCode, int index);
/// The display name of a server code; anything else comes back unchanged.
std::string getChangeGrade(const std::string& grade);
/// "Gold 2" in the player's language; a sub-grade of 0 is left out.
std::string getTierText(const std::string& grade, int subGrade);

/// Turns a switch to the display name and returns the first child of the shown case, if any.
/// That node's child 0, or else that child's child 0, is the label that gets the sub-grade.
View setLadderTierNewNode(View badge, const std::string& displayName, int subGrade);

}  // namespace pennant::LadderGradeInfo
