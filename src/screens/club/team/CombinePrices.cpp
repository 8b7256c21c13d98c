/*
 * Holds the price for each pair of skill grades and finds it whichever way round the pair is
 * given.
 */
#include "screens/club/team/CombinePrices.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Json.h"

namespace pennant {

CombinePrices::CombinePrices(const JSONNode& json) {
    for (const auto& [grades, price] : json.members()) byGrades[grades] = price.asInt();
}

int CombinePrices::of(int grade, int otherGrade) const {
    // Grades 5 and 2 and grades 2 and 5 both give the key "25".
    const auto found = byGrades.find(fmt::format("{}{}", std::min(grade, otherGrade), std::max(grade, otherGrade)));
    return found == byGrades.end() ? 0 : found->second;
}

}  // namespace pennant
