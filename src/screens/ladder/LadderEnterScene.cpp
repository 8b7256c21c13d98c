/*
 * Shows the season's title and dates and joins the ladder with the group that setUp derives from
 * the answer. The start button sends that group, and a successful join moves on to LadderState.
 */
#include "screens/ladder/LadderEnterScene.h"

#include "api/GameApi.h"
#include "layouts/ladder/main.h"
#include "model/Ladder.h"
#include "platform/QorUserDefault.h"
#include "screens/ladder/CommonLadderController.h"
#include "screens/ladder/LadderRules.h"
#include "services/SettingKeys.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {

namespace {

namespace Enter = layouts::LadderEnterScene;

}  // namespace

void LadderEnterScene::declareBindings(Bindings& bind) {
    bind.member("ccbiSeasonYear", year_);
    bind.member("ccbiSeasonWeeks", seasonNo_);
    bind.member("ccbiDaysLeft", daysLeft_);
    bind.member("ccbiSeasonTerm", term_);
    bind.member("pCcbiClassSwitch", classSwitch_);
    bind.member("pCcbiStartBtn", startButton_);
    bind.button("onClickedStartBtn", &LadderEnterScene::onClickedStartBtn);
}

void LadderEnterScene::setUp(const JSONNode& answer) {
    const Ladder ladder(answer);
    CommonLadderController::applyLadderTitle(ladder.seasonInfo, year_, seasonNo_, daysLeft_);
    term_.label(Enter::kStartDate).setText(ladder.seasonInfo.startDateStr);
    term_.label(Enter::kEndDate).setText(ladder.seasonInfo.endDateStr);
    groupCode_ = groupToJoin(ladder);
    // Maintenance overrides the group in the switch, while the start button below depends on the
    // group alone.
    classSwitch_.select(ladder.mode == "MAINTENANCE" ? ladder.mode : groupCode_);
    startButton_.setEnabled(!groupCode_.empty());
}

void LadderEnterScene::onOpened() {
    playOpening();
    // Touches stay blocked until the next frame, when tutorialPopOpen lifts the block before it
    // may start the tutorial.
    block_.block();
    atNextFrame([this] { tutorialPopOpen(); });
}

void LadderEnterScene::tutorialPopOpen() {
    block_.lift();
    if (!TutorialController::getTutorialStepStatus(kTutorialLadder, TutorialController::kFirstStep))
        TutorialController::checkTutorial(kTutorialLadder);
}

void LadderEnterScene::onClickedStartBtn() {
    if (!groupCode_.empty()) GameApi::joinLadder(groupCode_, {this, &LadderEnterScene::processJoin});
}

void LadderEnterScene::processJoin(const JSONNode&) {
    // Set before the move: this flag makes the main scene open the grade popup even if the tier
    // equals the remembered one. The popup clears it.
    QorUserDefault::setBoolForKey(SettingKeys::kNewLadderSeason, true);
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LadderState);
}

}  // namespace pennant
