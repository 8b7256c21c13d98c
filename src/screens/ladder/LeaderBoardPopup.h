#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

/// Lets the player pick one of a group's grades, and reports its index.
class LeaderBoardPopup : public Popup {
public:
    LeaderBoardPopup(std::string groupCode, Callback<void(int)> onGrade);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override { groupSwitch_.select(groupCode_); }

    std::string groupCode_;
    Callback<void(int)> onGrade_;
    View groupSwitch_;
};

}  // namespace pennant
