#pragma once

#include "shell/CommonScene.h"

namespace pennant {

/// A club's manager with his contract, styles and records. The user may dismiss their own.
class ManagerInfoScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void setManagerInfo(const JSONNode& answer);
    void requestReleaseManager();

    View card_, serviceTime_, renewals_, strategyStyles_, coachingStyles_, dismissButton_;
};

}  // namespace pennant
