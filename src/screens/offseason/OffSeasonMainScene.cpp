/*
 * Shows the four steps as done, due or locked, and opens the screen of the due one. The step's
 * number is handed to the scene, while the league's answer is kept and passed on, so that the next
 * screen opens without a fetch. A stored flag, shared with the step screens, decides whether the
 * step just finished plays its closing animation.
 */
#include "screens/offseason/OffSeasonMainScene.h"

#include "layouts/offseason/steps.h"
#include "platform/QorUserDefault.h"
#include "services/SettingKeys.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr const char* kStepLayout = "server/ccbi/off_season/step.ccbi";
constexpr int kOffSeasonHelp = 13;
constexpr int kLowestLeagueGrade = 20;

namespace StepCard = layouts::step;

struct Step {
    const char* member;
    SceneIndex screen;
};
// In step order, since both the holders and the due step find their entry by position: the first
// step has index 0, the third index 2.
constexpr Step kSteps[] = {{"pCcbiOwnerVisitNode", SceneIndex::OwnerVisit},
                           {"pCcbiManagerAppointNode", SceneIndex::ManagerAppoint},
                           {"pCcbiPlayerRenewalNode", SceneIndex::PlayerRenewal},
                           {"pCcbiFreeAgentNode", SceneIndex::NonTenderFA}};

}  // namespace

void OffSeasonMainScene::declareBindings(Bindings& bind) {
    for (std::size_t i = 0; i < stepHolders_.size(); ++i) bind.member(kSteps[i].member, stepHolders_[i]);
    bind.button("onClickedOffSeasonBtn", &OffSeasonMainScene::onClickedOffSeasonBtn);
    bind.button("onClickedOkBtn", &OffSeasonMainScene::onClickedOkBtn);
    bindHelp(kOffSeasonHelp);
}

void OffSeasonMainScene::setUp(const JSONNode& answer) {
    league_ = answer;
    // With no step handed over, the off-season counts as finished.
    step_ = handedInt().value_or(kStepsDone);
    for (int step = kStepOwnerVisit; const View& holder : stepHolders_)
        setBtnMode(loadInto(holder, kStepLayout), step++);
    bottomBar().setActionFace(step_ == kStepsDone ? ActionFace::Ok : ActionFace::Waiting);
    // Must follow the loop above, because setBtnMode reads this flag; set earlier, it would keep
    // "complete" from playing.
    QorUserDefault::setBoolForKey(SettingKeys::kAnimOffSeasonMain, true);
}

void OffSeasonMainScene::setBtnMode(View node, int step) const {
    node.child(StepCard::kNumber).select(step);
    node.child(StepCard::kTopic).select(step);
    // For a step outside the range, the card gets its number and topic but keeps the looks of its
    // layout. kStepsDone passes, and then each card looks done.
    if (step_ < kStepOwnerVisit || step_ > kStepsDone) return;

    // With the third step due, the first two cards look done, the third can be played and the
    // fourth is locked.
    node.child(StepCard::kLockedLook).setVisible(step > step_);
    node.child(StepCard::kPlayLook).setVisible(step == step_);
    node.child(StepCard::kDoneLook).setVisible(step < step_);
    // Grade 19 bars the last step and grade 20 does not. A barred button stays visible but is
    // disabled.
    const bool isBarred = step == kStepNonTenderFA && topBar().team().leagueGrade < kLowestLeagueGrade;
    node.child(StepCard::kButton).setVisible(step == step_).setEnabled(step == step_ && !isBarred);

    if (step == step_) node.play("play");
    // Meant for the card just before the due one: with the third step due, the second plays it.
    if (step + 1 == step_ && !QorUserDefault::getBoolForKey(SettingKeys::kAnimOffSeasonMain)) node.play("complete");
}

void OffSeasonMainScene::onOpened() {
    playOpening();
    opening_.block();
    // The tutorial may start only after the block is lifted, one frame later.
    atNextFrame([this] {
        opening_.lift();
        if (step_ == kStepOwnerVisit &&
            TutorialController::getTutorialStep(kTutorialOffSeason) == kOffSeasonTutorialIntroStep) {
            TutorialController::setTarget(this);
            TutorialController::checkTutorial(kTutorialOffSeason);
        }
    });
}

void OffSeasonMainScene::onClickedOffSeasonBtn() {
    // The range check keeps the index into kSteps valid, and the pending check keeps a second tap
    // from changing the back stack twice.
    if (step_ < kStepOwnerVisit || step_ > kStepNonTenderFA || sceneMgr().isMovePending()) return;
    const SceneIndex screen = kSteps[step_ - kStepOwnerVisit].screen;
    sceneMgr().keptAnswer = league_;
    sceneMgr().moveScene(screen);
    // The screen opens without a fetch, but the way back to it, from the shop, has to read the league.
    sceneMgr().backStack.dropTop();
    sceneMgr().backStack.push(screen, SceneIndex::LeagueState);
}

void OffSeasonMainScene::onClickedOkBtn() {
    if (step_ != kStepsDone) return sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
    // Asking for the league again would only find none, and come back here.
    if (sceneMgr().isMovePending()) return;
    sceneMgr().keptAnswer = league_;
    sceneMgr().moveScene(SceneIndex::SelectLeague);
}

}  // namespace pennant
