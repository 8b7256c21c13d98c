#pragma once

#include <array>

#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The four steps between two seasons. The server says which is due; this screen opens it.
class OffSeasonMainScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    void setBtnMode(View node, int step) const;
    void onClickedOffSeasonBtn();
    void onClickedOkBtn();

    int step_ = kStepsDone;
    /// What the step's screen is built from; after the last step, the grades to choose from.
    JSONNode league_;
    std::array<View, kStepNonTenderFA> stepHolders_;
    TouchBlock opening_;
};

}  // namespace pennant
