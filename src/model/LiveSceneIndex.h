#pragma once

namespace pennant {

/// Names a screen of Live mode, or the mode selection before it.
enum class LiveSceneIndex : int {
    SelectMode = 0,
    Main = 1,
    Roster = 2,
    Binder = 3,
    Schedule = 4,
    Help = 5,
    Shop = 6,
    LeaderBoard = 7,
    Standing = 8,
    CardTrading = 9,
    Point = 10,
};

}  // namespace pennant
