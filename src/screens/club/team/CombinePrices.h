#pragma once

#include <map>
#include <string>

namespace pennant {

class JSONNode;

/// What it costs to combine two skills, by their grades.
struct CombinePrices {
    CombinePrices() = default;
    explicit CombinePrices(const JSONNode& json);

    /// In either order; 0 for a pair without a price.
    int of(int grade, int otherGrade) const;

    /// The keys are two digits, the lower grade first.
    std::map<std::string, int> byGrades;
};

}  // namespace pennant
