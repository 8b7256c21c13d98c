#pragma once

#include "base/Callback.h"
#include "widget/View.h"

namespace pennant {

/// Shows a hidden list by having its rows play "in", each `step` seconds after the one before. `onRowDone` gets
/// each row that has arrived; `onDone` follows the last, or comes at once for an empty list.
void cascadeRows(View list, float step, Callback<void(View)> onRowDone, Callback<> onDone);

}  // namespace pennant
