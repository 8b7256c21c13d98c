/*
 * Lists the supports on offer, sends the one picked and turns the same screen to its result. The
 * button's tag is the choice number and also the key to the reward's name, so the result page
 * needs nothing from the answer.
 */
#include "screens/offseason/OwnerVisitScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "platform/QorUserDefault.h"
#include "services/SettingKeys.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr int kSupportCount = 4;
enum Page { kChoosing, kResult };

}  // namespace

void OwnerVisitScene::declareBindings(Bindings& bind) {
    bind.member("ccbiSupportSwitch", supportSwitch_);
    bind.member("ccbiResultSupportLabel", resultLabel_);
    bind.button("onClickedSupport", &OwnerVisitScene::onClickedSupport);
    bind.button("onClickedOkBtn", [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState); });
}

void OwnerVisitScene::setUp(const JSONNode& answer) {
    for (const JSONNode& reward : answer["rewardList"])
        supports_[reward["choiceNum"].asInt()] = reward["rewardName"].asText();

    const View choices = supportSwitch_.select(kChoosing);
    for (int number = 1; number <= kSupportCount; ++number) {
        // Both labels of a choice get the same name: number 2 fills ccbiSupport2Label_n and
        // ccbiSupport2Label_s. A number without a reward gets an empty text.
        for (const char look : {'n', 's'})
            choices.member(fmt::format("ccbiSupport{}Label_{}", number, look)).setText(supports_[number]);
    }
    bottomBar().setActionFace(ActionFace::Waiting);
}

void OwnerVisitScene::onShown() {
    const int step = TutorialController::getTutorialStep(kTutorialOffSeason);
    // Either step marks the intro as finished, so the owner's step comes next even if it was
    // already reached.
    if (step == kOffSeasonTutorialIntroStep || step == kOffSeasonTutorialOwnerStep)
        continueTutorial(kOffSeasonTutorialIntroStep);
}

void OwnerVisitScene::onClickedSupport(Node* button) {
    chosen_ = button->tag();
    if (chosen_ < 1 || chosen_ > kSupportCount) return;
    GameApi::selectedSupport(chosen_, {this, [this](const JSONNode&) { processResultSupport(); }});
}

void OwnerVisitScene::processResultSupport() {
    // The choice cannot be made again, so the way back now leads to the lobby.
    sceneMgr().backStack.dropTop();
    supportSwitch_.select(kResult);
    resultLabel_.setText(supports_[chosen_]);
    root().play("result");
    bottomBar().setActionFace(ActionFace::Ok);
    // Lets the main screen play the finished step's animation on its next visit.
    QorUserDefault::setBoolForKey(SettingKeys::kAnimOffSeasonMain, false);
}

}  // namespace pennant
