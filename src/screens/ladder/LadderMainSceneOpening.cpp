/*
 * Runs the main scene's opening from the tier and ball count remembered in the top bar. If there
 * is news, the scene hides behind the grade popup and goes on in changeLadderGrade when that
 * closes; otherwise it goes there at once. The root's timeline callbacks then bring in the slots,
 * the tier and the balls, and touches stay blocked until the tier has arrived.
 */
#include <algorithm>

#include "platform/QorUserDefault.h"
#include "screens/ladder/CommonLadderController.h"
#include "screens/ladder/LadderGradePopup.h"
#include "screens/ladder/LadderMainScene.h"
#include "services/SettingKeys.h"
#include "services/Sounds.h"
#include "shell/Grobal.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/LadderGradeInfo.h"

namespace pennant {

namespace {

constexpr SoundId kBallWon{145};
constexpr SoundId kBallLost{146};
/// As many as the panel has room for.
constexpr int kMostBalls = 10;
constexpr float kTutorialDelay = 0.3f;

LadderTier rememberedTier() {
    return tierOf(topBar().ladder.grade, topBar().ladder.subGrade);
}

// Keeps a count within the panel: 12 becomes 10, and -1 becomes 0.
int fittingBalls(int count) {
    return std::clamp(count, 0, kMostBalls);
}

}  // namespace

void LadderMainScene::declareOpening(Bindings& bind) {
    bind.member("pCcbiGradeSwitch", gradeSwitch_);
    bind.member("pCcbiMaxBallGrid", maxBallGrid_);
    bind.member("pCcbiBallGrid", ballGrid_);
    bind.timeline("ccbSlotOnCallback", [this] { slotNode_.show().play("in"); });
    bind.timeline("ccbTierOnCallback", &LadderMainScene::ccbTierOnCallback);
    bind.timeline("ccbEndTeirAniCallback", [this] {
        block_.lift();
        tierNode_.play("play");
    });
    bind.timeline("ccbiFinishedOpenAnim", &LadderMainScene::ccbiFinishedOpenAnim);
    bind.timeline("ccbNextBallAnim", &LadderMainScene::nextBallAnim);
}

void LadderMainScene::onOpened() {
    // On the first visit there is nothing to compare with, so the present tier is stored first and
    // only a new season counts as news.
    if (!topBar().ladder.firstEnter) rememberTier();
    const bool isNewSeason = QorUserDefault::getBoolForKey(SettingKeys::kNewLadderSeason);
    const bool hasNews = isNewSeason || presentTier() != rememberedTier();
    if (isSeasonOver() || !ladder_.ladderTeam || !hasNews) return changeLadderGrade();

    root().hide();
    // The callback is stored before the popup opens, since the popup calls it on closing and the
    // hidden root depends on it. The memory still holds the old tier, which the popup needs for
    // its comparison.
    g_Grobal::sharedGrobal()->store(NamedCallback::ChangeLadderGrade, {this, [this] { changeLadderGrade(); }});
    openPopup<LadderGradePopup>(LadderGradeInfo::getChangeGrade(team_.ladderGradeCode), team_.subGrade);
}

void LadderMainScene::rememberTier() const {
    if (!ladder_.ladderTeam) return;
    LadderMemory& memory = topBar().ladder;
    memory.firstEnter = true;
    memory.ballCount = ladder_.ball;
    memory.grade = LadderGradeInfo::getChangeGrade(team_.ladderGradeCode);
    memory.subGrade = team_.subGrade;
}

void LadderMainScene::changeLadderGrade() {
    // Ends here if the root no longer exists when the callback arrives.
    if (!root()) return;
    if (ladder_.ladderTeam) {
        const std::string name = LadderGradeInfo::getLadderGradeStrByIndex(team_.ladderGroupCode, presentTier().index);
        tierNode_ = LadderGradeInfo::setLadderTierNewNode(gradeSwitch_.at(0), name, team_.subGrade).hide();
    }
    slotNode_.hide();
    block_.block();
    root().show().play("in");
}

void LadderMainScene::ccbTierOnCallback() {
    // The end callback of the tier's animation normally lifts the block. If "in" cannot play, that
    // callback will not come, so the block is lifted here.
    if (!tierNode_.show().play("in")) block_.lift();
    applyBall();
}

void LadderMainScene::ccbiFinishedOpenAnim() {
    using namespace TutorialController;
    TutorialController::setTarget(this);
    nextBallAnim();
    if (getTutorialStepStatus(kTutorialLadder, kLadderGradeStep)) return;
    // Until the grade step is done, the join step is marked as complete and the tutorial is
    // checked after 0.3 seconds, with touches blocked meanwhile.
    setCompleteTutorial(kTutorialLadder, true, kLadderJoinStep);
    block_.block();
    after(kTutorialDelay, [this] {
        block_.lift();
        checkTutorial(kTutorialLadder);
    });
}

void LadderMainScene::applyBall() {
    const int slots = fittingBalls(grade_.maxBall);
    // The old tier and ball count have to be read before rememberTier overwrites them below.
    const int start = startingBalls(rememberedTier(), topBar().ladder.ballCount, presentTier(), slots);
    balls_ = {.shown = fittingBalls(start), .target = fittingBalls(ladder_.ball)};
    rememberTier();

    for (int i = 0; i < slots; ++i) addRow(maxBallGrid_, "server/ccbi/ui_ladder/LadderTier_ball_empty.ccbi");
    // Rows are made for the larger count, so that balls to be won or lost both have one. From 2
    // shown to 4 there are four rows, the last two hidden.
    for (int i = 0; i < std::max(balls_.shown, balls_.target); ++i) {
        addRow(ballGrid_, "server/ccbi/ui_ladder/LadderTier_ball.ccbi").setVisible(i < balls_.shown);
    }
    CommonLadderController::centerInOneRow(maxBallGrid_, slots);
    CommonLadderController::centerInOneRow(ballGrid_, slots);
}

void LadderMainScene::nextBallAnim() {
    // Read before step(), which advances the state that it is taken from.
    const bool isFilling = balls_.isFilling();
    const std::optional<int> ball = balls_.step();
    if (!ball) return;
    ballGrid_.at(*ball).show().play(isFilling ? "tierball_up" : "tierball_down");
    playSound(isFilling ? kBallWon : kBallLost);
}

}  // namespace pennant
