#pragma once

#include <array>

#include "shell/CommonScene.h"

namespace pennant {

/// The trophies that a club has won, level by level.
class TeamHistoryScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    /// From the rookie level upwards.
    std::array<View, 7> levels_;
};

}  // namespace pennant
