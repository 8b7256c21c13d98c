#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// Announces a promotion, a relegation or the tier in which a new season starts, against the tier last shown.
class LadderGradePopup : public Popup {
public:
    LadderGradePopup(std::string displayName, int subGrade);

private:
    void declareBindings(Bindings& bind) override;
    void onOpened() override;
    void onClosed() override;

    std::string displayName_;
    int subGrade_;
    View previousTier_, currentTier_, message_, badge_;
};

}  // namespace pennant
