#pragma once

#include "widget/View.h"

namespace pennant {

/// For a whole card that is a button: `face` sinks a little under the finger, in place of a pressed look.
void sinkWhenPressed(View button, View face);

}  // namespace pennant
