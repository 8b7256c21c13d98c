/*
 * Holds touches back while a step's screen opens, and gives the step screens a common way to
 * leave. Opening blocks touches and starts the timeline, whose end lifts the block and then calls
 * onShown.
 */
#include "screens/offseason/OffSeasonStepScene.h"

#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {

OffSeasonStepScene::OffSeasonStepScene() {
    bindings().timeline("ccbEndAniCallback", [this] {
        opening_.lift();
        onShown();
    });
}

void OffSeasonStepScene::onOpened() {
    opening_.block();
    root().play("open");
}

void OffSeasonStepScene::proceed(bool isDone, TextId question) {
    const auto goOn = [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed); };
    if (isDone) return goOn();
    // The same move as above, but it waits for the Yes.
    askYesNo(text(question), {this, goOn});
}

void OffSeasonStepScene::continueTutorial(int finishedStep) {
    TutorialController::setTarget(this);
    TutorialController::setTutorialStepStatus(kTutorialOffSeason, finishedStep, true);
    TutorialController::checkTutorial(kTutorialOffSeason);
}

}  // namespace pennant
