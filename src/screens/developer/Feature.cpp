#include "screens/developer/Feature.h"

#include "platform/Host.h"
#include "screens/developer/DesignTestScene.h"
#include "shell/Openers.h"

namespace pennant {

#ifdef PENNANT_DEVELOPER

void registerDeveloperFeature(SceneTable& /*scenes*/, Openers& open) {
    if (!host().config().developer) return;
    // Only the launch is diverted: the test scenes' own way out leads to the real logo.
    open.logoScene = [logoScene = open.logoScene, launched = false]() mutable {
        std::exchange(launched, true) ? logoScene() : make<DesignTestScene>()->show();
    };
}

bool hasDeveloperScenes() {
    return true;
}

#else

void registerDeveloperFeature(SceneTable& /*scenes*/, Openers& /*open*/) {}

bool hasDeveloperScenes() {
    return false;
}

#endif

}  // namespace pennant
