/*
 * Staggers the rows with one delayed start each, all set up in a single pass, and lets the last
 * row's animation report the end.
 */
#include "screens/rewards/Cascade.h"

#include <vector>

namespace pennant {

void cascadeRows(View list, float step, Callback<void(View)> onRowDone, Callback<> onDone) {
    const std::vector<View> rows = list.show().children();
    if (rows.empty()) return onDone();
    float delay = 0;
    for (const View& row : rows) {
        const auto arrived = [=, isLast = row == rows.back()] {
            onRowDone(row);
            if (isLast) onDone();
        };
        // With a step of 0.1, three rows start after 0.1, 0.2 and 0.3 seconds.
        row.hide().node()->after(delay += step, [row, arrived] { row.show().play("in", {row.node(), arrived}); });
    }
}

}  // namespace pennant
