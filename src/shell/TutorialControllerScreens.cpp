/*
 * Ties tutorial steps to what happens on the screens: a screen hands over its nodes, and they are
 * lit only while the matching step is open. When the player has done what a step asks, the step is
 * marked, its popup closed or the next one shown. The list of lit nodes is shared, so one step has
 * to empty it before another can rely on finding it empty.
 */
#include "shell/LayoutOwner.h"
#include "shell/NotTouchLayer.h"
#include "shell/Openers.h"
#include "shell/TutorialController.h"
#include "stage/Director.h"
#include "widget/QorExtToggleButton.h"

namespace pennant::TutorialController {
namespace {

/// From the screen's lower corner to the hand's.
constexpr Vec2 kHandMargin{70, 30};

/// The step before is done and this one is not.
bool isAtRosterStep(int step) {
    // Takes steps from 2 on, since step 1 has no step before it whose flag could be set.
    return getTutorialStepStatus(kTutorialRoster, step - 1) && !getTutorialStepStatus(kTutorialRoster, step);
}

}  // namespace

void checkTutorialNextStep(int id, int step) {
    if (getTutorialStepStatus(id, step)) return;
    // Marks the first open step, which need not be `step`: if 2 is open and `step` is 3, this
    // marks 2 and shows 3.
    markNextStep(id);
    checkTutorial(id);
}

bool checkTutorialPlayerRegister() {
    return getTutorialStep(kTutorialPlayerRegister) == kRegisterProfileStep;
}

void checkTutorialProfile() {
    if (getInitTutorialStatus()) return;
    NotTouchLayer::closeFirst();
    const int step = getTutorialStep(kTutorialProfile);
    if (step == kNoStep || step > kProfileMountStep) return;
    // Steps 4 and 5 close the popup before showing it again, so each change of the profile gives
    // them a new one.
    if (step >= kProfileSkillStep) openers().closeTutorialPopup(kTutorialProfile);
    showTutorial(kTutorialProfile, step);
}

View createIndicateHand(LayoutOwner& parent, IndicateHandTag place, View addTo, Vec2 point) {
    const View hand = parent.load("server/ccbi/tutorial/hand_01.ccbi");
    const View image = hand.find(0);
    if (!image) return hand;
    // The hand is placed by its middle, so half the image is added to the margin: an image of 100
    // by 80 gives (120, 70).
    const Vec2 corner{image.size().width / 2 + kHandMargin.x, image.size().height / 2 + kHandMargin.y};
    if (place == IndicateHandTag::BottomLeft) {
        point = corner;
        image.setRotation(90);
    } else if (place == IndicateHandTag::BottomRight) {
        point = {director().designSize().width - corner.x, corner.y};
        image.setRotation(0);
    }
    hand.node()->setAnchor({0.5f, 0.5f});
    return (addTo ? addTo : View(&parent)).add(hand.setPosition(point));
}

void setGameLoadingToggleButtonStatus(View boostToggle) {
    auto* toggle = boostToggle.tryAs<QorExtToggleButton>();
    if (!toggle || getTutorialStepStatus(kTutorialGameLoading, kGameLoadingBoostStep)) return;
    toggle->setOn(true);
    // Marking comes first, or checkTutorial would show the same step again; closing comes before
    // it too, or the new popup would be the one closed.
    markNextStep(kTutorialGameLoading);
    openers().closeTutorialPopup(kTutorialGameLoading);
    checkTutorial(kTutorialGameLoading);
}

void setRosterLeftFielderNode(Node* screen, View card) {
    setTarget(screen);
    if (isAtRosterStep(kRosterLeftFielderStep)) lightUp({card});
}

void setRosterChangePosition(View first, View second) {
    if (isAtRosterStep(kRosterFirstCardStep)) lightUp({first, second});
}

void setLadderGradeNode(View grade) {
    if (grade.parent() && !getTutorialStepStatus(kTutorialLadder, kLadderGradeStep)) lightUp({grade});
}

void profileSelectedSkill(View skill) {
    // The first skill named stays lit; later calls change nothing until the list is emptied.
    if (getTutorialStep(kTutorialProfile) == kProfileSkillStep && litCount() == 0) lightUp({skill});
}

void setProfileSubstitutionPlayerNode(Node* popup, View card) {
    if (!card || getTutorialStep(kTutorialProfile) != kProfileSubstituteStep) return;
    setTarget(popup);
    lightUp({card});
}

void profileCompletedSubstitution() {
    if (getTutorialStep(kTutorialProfile) != kProfileSubstituteStep || litCount() == 0) return;
    // Without this, the card would still be in the list at kProfileSkillStep, and
    // profileSelectedSkill would not light the skill.
    lightUp({});
    markNextStep(kTutorialProfile);
    openers().closeTutorialPopup(kTutorialProfile);
}

}  // namespace pennant::TutorialController
