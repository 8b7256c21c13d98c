#pragma once

#include "shell/LiveCommonScene.h"
#include "shell/LiveSceneManager.h"

namespace pennant {

/// Says that cards cannot be traded, and leads back to the main screen.
class LiveCardTradingScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override {
        bind.button("onClickedBackMain", [] { liveSceneMgr().returnToMainScene(); });
    }
    /// It has no answer of its own, so its bottom bar shows no roster lock.
    void fill(const JSONNode&) override {}
};

}  // namespace pennant
