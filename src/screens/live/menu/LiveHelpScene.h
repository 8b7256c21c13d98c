#pragma once

#include <optional>

#include "shell/LiveCommonScene.h"

namespace pennant {

/// The rules of Live mode, one topic to a tab.
class LiveHelpScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void applyHelp(int topic);

    View flow_;
    View switch_;
    /// The topic shown.
    std::optional<int> topic_;
};

}  // namespace pennant
