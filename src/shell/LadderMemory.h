#pragma once

#include <string>

namespace pennant {

/// What the ladder's screens remember between them; the top bar, which lives across them, keeps it.
struct LadderMemory {
    int ballCount = 0;
    std::string grade;
    int subGrade = 0;
    bool firstEnter = false;
    /// Open the record screen on its defence tab.
    bool recordTab = false;
    /// The season is being played; otherwise its screens show the previous one.
    bool playMode = true;
};

}  // namespace pennant
