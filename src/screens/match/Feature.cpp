#include "screens/match/Feature.h"

#include "screens/match/playback/GamePlayScene.h"
#include "screens/match/playback/PausePopup.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerMatchFeature(SceneTable& scenes, Openers& open) {
    scenes.add<GamePlayScene>(SceneIndex::GamePlay);
    open.togglePausePopup = PausePopup::toggle;
}

}  // namespace pennant
