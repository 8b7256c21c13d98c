#pragma once

#include <vector>

#include "screens/live/model/PointRecords.h"

namespace pennant {

class QorBarGraph;

enum class BarLabels { None, PointsAndDayBelow, DayAbove };

/// Shows one bar for each record, with `headroom` points of scale beyond the longest bar either way.
void showPointGraph(QorBarGraph& graph, const std::vector<MyRecordInfo>& records, int headroom, BarLabels labels);

}  // namespace pennant
