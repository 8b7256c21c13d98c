/*
 * Makes the match screens known to the shell by registering each scene under its index.
 */
#include "screens/match/Feature.h"

#include "screens/match/GameLoadingScene.h"
#include "screens/match/PlayerLevelUpScene.h"
#include "screens/match/playback/GamePlayScene.h"
#include "screens/match/playback/PausePopup.h"
#include "screens/match/result/CommonGameResultScene.h"
#include "shell/Openers.h"
#include "shell/SceneTable.h"

namespace pennant {

void registerMatchFeature(SceneTable& scenes, Openers& open) {
    scenes.add<GameLoadingScene>(SceneIndex::GameLoading);
    scenes.add<GamePlayScene>(SceneIndex::GamePlay);
    scenes.add<CommonGameResultScene>(SceneIndex::CommonGameResult);
    scenes.add<PlayerLevelUpScene>(SceneIndex::PlayerLevelUp);
    // Goes through a hook, so callers can toggle the pause popup by way of Openers without
    // including the popup's own header.
    open.togglePausePopup = PausePopup::toggle;
}

}  // namespace pennant
