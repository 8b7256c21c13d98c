#pragma once

#include <string_view>

#include "widget/View.h"

namespace pennant {

/// How fast the match is shown.
struct Pace {
    bool isDouble = false;

    /// Engine steps per frame.
    int steps() const { return isDouble ? 4 : 2; }
    const char* name() const { return isDouble ? "X2" : "X1"; }
    /// Shows a layout and plays one of its timelines at this pace.
    void play(View layout, std::string_view timeline) const {
        layout.show().playWith(timeline, {.speed = isDouble ? 2.0f : 1.0f});
    }
};

/// Pops up the bubble that names a skill or a boost item.
inline void showBubble(View bubble, std::string_view words, const Pace& pace) {
    bubble.label(0, 0).setText(words);
    pace.play(bubble, "in");
}

}  // namespace pennant
