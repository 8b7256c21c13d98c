#pragma once

#include <string>

#include "model/Ladder.h"
#include "shell/Popup.h"

namespace pennant {

/// What each tier of a ladder group gets at the season's end.
class LadderRewardListPopup : public Popup {
public:
    LadderRewardListPopup(std::string groupCode, LadderRewardList table, int seasonNo);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;

    void addTier(int tier);

    std::string groupCode_;
    LadderRewardList table_;
    int seasonNo_;
    View titleSwitch_, list_;
};

}  // namespace pennant
