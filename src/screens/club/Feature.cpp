#include "screens/club/Feature.h"

#include "screens/club/MainScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerClubFeature(SceneTable& scenes, Openers& /*open*/) {
    scenes.add<MainScene>(SceneIndex::Main);
}

}  // namespace pennant
