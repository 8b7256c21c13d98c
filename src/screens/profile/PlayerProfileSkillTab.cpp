/*
 * Runs the skill tab, where a skill moves from the club's list into a preview and reaches the
 * player only after a yes and the server's answer. chosenSkillCode_ marks a pending preview:
 * onClickedSkill sets it, and either unMountSkill or a successful mount clears it. selectedSlot_
 * says which of the two skills is meant, counted from 0 here and from 1 towards the server.
 * SkillComponent does the work on the grid and the preview.
 */
#include "api/GameApi.h"
#include "platform/Activity.h"
#include "player/SkillComponent.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr TextId kAskReplaceSkill{22};
constexpr TextId kAskMountSkill{23};
constexpr SoundId kMounted{155};
constexpr int kMountPrice = 1000;
constexpr int kMinimumRows = 3;

void continueTutorial() {
    // The step's status is read before the tutorial is moved on, so the event is sent only if the
    // step was still open when the skill was mounted.
    if (!TutorialController::getTutorialStepStatus(kTutorialProfile, kProfileMountStep))
        ToastCloudWrapper::trackEvent("ChangeMode", "GM", "finishedSkillEquipment", 1, topBar().team().lv);
    TutorialController::checkTutorialNextStep(kTutorialProfile, kProfileMountStep);
}

}  // namespace

void PlayerProfilePopup::applySkillInfo() {
    // A filled grid is kept when the tab is opened again; applyPlayerInfo empties it for another
    // player.
    if (skillGrid_.childCount() == 0) buildSkillGrid(true);
    mountButton_.setEnabled(false);
}

void PlayerProfilePopup::buildSkillGrid(bool rewind) {
    SkillComponent::initApplySkillListNew(*this, skillGrid_, skills_.get(), kMinimumRows, player_->playerCategory,
                                          player_->playerPos, rewind);
    noSkills_.setVisible(SkillComponent::getSkillListCnt(skillGrid_) == 0);
}

void PlayerProfilePopup::onClickedPlayerSkill(Node* box) {
    if (busy_) return;
    // Any tag other than 0 counts as the second slot. Going to openPanel directly means that a tap
    // on a box never closes the panel, as a second tap on the tab would.
    selectedSlot_ = box->tag() == 0 ? 0 : 1;
    openPanel(Tab::Skill);
}

void PlayerProfilePopup::showSelectedSlot() {
    unMountSkill();
    SkillComponent::setSkillManual(*this, skillPreview_, skillInSelectedSlot().get());
    selectSkillBox(selectedSlot_);
    TutorialController::checkTutorialProfile();
}

void PlayerProfilePopup::selectSkillBox(std::optional<int> slot) {
    // An empty slot matches no index, so every box is put out. The comparison uses the index
    // before it is raised.
    for (int index = 0; const View& box : skillBoxes_) {
        const bool isSelected = slot == index++;
        if (auto* item = box.as<MenuItem>()) isSelected ? item->selected() : item->unselected();
        // A touch would release the selected box.
        box.setTouchEnabled(type_ == PROFILE_MY_ROSTER && !isSelected);
    }
}

std::shared_ptr<Skill>& PlayerProfilePopup::skillInSelectedSlot() {
    // Returned by reference because processMountSkill assigns the new skill through it.
    return selectedSlot_ == 0 ? player_->skill1 : player_->skill2;
}

bool PlayerProfilePopup::canChooseSkill(int id) const {
    if (!skills_) return false;
    const int index = SkillComponent::findSkillVecIndexById(*skills_, id);
    if (index < 0) return false;
    const PlayerSkill& entry = skills_->skills[index];
    return entry.cnt > 0 && entry.skill->mountable && !entry.skill->skillCode.empty();
}

void PlayerProfilePopup::onClickedSkill(Node* button) {
    // Taking the former choice back refills the grid, which may give this button another skill.
    const int id = button ? button->tag() : Node::kNoTag;
    unMountSkill();
    if (!canChooseSkill(id)) return;
    const int index = SkillComponent::findSkillVecIndexById(*skills_, id);
    // Copied before mountSkillNew gets the skills to work on, and stored only after it succeeds,
    // so a refused choice leaves nothing to take back.
    const std::string code = skills_->skills[index].skill->skillCode;
    if (!SkillComponent::mountSkillNew(*this, skillGrid_, skillPreview_, *skills_, index)) return;
    chosenSkillCode_ = code;
    mountButton_.setEnabled(true);
    TutorialController::checkTutorialProfile();
}

void PlayerProfilePopup::unMountSkill() {
    if (chosenSkillCode_.empty()) return;
    // The code is cleared as it is read, which lets callers invoke this freely: a second call
    // finds nothing to undo.
    const int index = SkillComponent::findSkillIndexByCode(*skills_, std::exchange(chosenSkillCode_, {}));
    SkillComponent::unMountSkillNew(*this, skillGrid_, skillPreview_, *skills_, index);
    mountButton_.setEnabled(false);
}

void PlayerProfilePopup::onClickedMountSkill() {
    if (chosenSkillCode_.empty()) return;
    askYesNo(text(skillInSelectedSlot() ? kAskReplaceSkill : kAskMountSkill),
             {this, &PlayerProfilePopup::startMountSkill});
}

void PlayerProfilePopup::startMountSkill() {
    // The choice may have been taken back while the question was open, so it is tested again.
    if (chosenSkillCode_.empty()) return;
    // A skill that the server refuses to mount cannot take the tutorial on: its page steps aside.
    busy_ =
        GameApi::mountSkill(player_->playerId, selectedSlot_ + 1, chosenSkillCode_,
                            {this, &PlayerProfilePopup::processMountSkill, [this](const std::string&, const JSONNode&) {
                                 busy_ = false;
                                 closeProfileTutorial();
                                 return false;
                             }});
}

void PlayerProfilePopup::processMountSkill(const JSONNode& answer) {
    // busy_ is released first, so even an answer without a team leaves the popup usable.
    if (!std::exchange(busy_, false) || !answer.has("team")) return;
    playSound(kMounted);
    topBar().SetTopSceneData(-kMountPrice, TopSceneType::Ap, true);

    const TeamPlayer changed(answer["teamPlayer"]);
    // Kept before selectedSlot_ can move on: a first skill mounted on a platinum player is
    // reported as slot 1 although the page then turns to the second slot.
    const int mountedSlot = selectedSlot_ + 1;
    skillInSelectedSlot() = selectedSlot_ == 0 ? changed.skill1 : changed.skill2;
    SkillComponent::setSkillInfo(skills_, answer);
    SkillComponent::removeSkillNew(skillPreview_);
    // Must be empty before changePopup, which reaches unMountSkill through showSelectedSlot and
    // would otherwise take back the skill just mounted.
    chosenSkillCode_.clear();
    buildSkillGrid(false);

    applySkill();
    if (player_->playerType == "P") selectedSlot_ = 1;
    changePopup(Tab::Skill);
    report(PlayerChange::Kind::SkillsChanged, player_->playerId, answer, mountedSlot);

    NotTouchLayer::closeFirst();
    closeProfileTutorial();
    continueTutorial();
}

}  // namespace pennant
