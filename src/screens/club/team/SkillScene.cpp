/*
 * Lets the user put two of the club's skills into slots and combine them for a price. owned_ is
 * the list behind the grid, and a slot's skill pointer says whether the slot is filled; whatever
 * changes a slot calls applyCombinePrice afterwards to keep the button in step. A combination runs
 * from the question through startCombine and the server to processCombine, which empties the slots
 * and takes over the new list, and ends in completedCombine, which redraws the grid.
 */
#include "screens/club/team/SkillScene.h"

#include "api/GameApi.h"
#include "layouts/club/team.h"
#include "player/SkillComponent.h"
#include "player/SkillResultPopups.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 12;
constexpr int kMinimumRows = 6;
constexpr TextId kConfirmCombine{140};

/// The combine button's price shows in case 1 of its switch.
namespace Skills = layouts::SkillScene;

}  // namespace

void SkillScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiSkillGrid", grid_);
    bind.member("pCcbiNoSkills", emptyNotice_);
    bind.member("pCcbiSlot1Node", slots_[0].node);
    bind.member("pCcbiSlot2Node", slots_[1].node);
    bind.member("pCcbiCombineBtn", combineButton_);
    bind.button("onClickedSkill", &SkillScene::onClickedSkill);
    bind.button("onClickedSlot1UnMountSkill", [this] { unMount(slots_[0]); });
    bind.button("onClickedSlot2UnMountSkill", [this] { unMount(slots_[1]); });
    bind.button("onClickedCombine", &SkillScene::onClickedCombine);
}

void SkillScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    // Has to come before the grid is built, which reads owned_.
    SkillComponent::setSkillInfo(owned_, answer);
    combinePrices_ = CombinePrices(answer["combinePrices"]);
    SkillComponent::initApplySkillListNew(*this, grid_, owned_.get(), kMinimumRows);
    applyEmptyNotice();
    applyCombinePrice();

    // Holds touches back for the one frame until the tutorial has had its check.
    tutorialBlock_.block();
    atNextFrame([this] {
        tutorialBlock_.lift();
        TutorialController::checkTutorial(kTutorialSkill);
    });
}

void SkillScene::onClickedSkill(Node* sender) {
    // The sender's tag is the skill's id. An id that is no longer in the list gives a negative
    // index and the touch is ignored.
    const int index = SkillComponent::findSkillVecIndexById(*owned_, sender->tag());
    if (areSlotsFilled() || index < 0) return;
    // The first slot is filled whenever it is empty, even if the second is taken, so removing the
    // first skill and choosing another puts that one back in front.
    const bool isSecond = slots_[0].skill != nullptr;
    Slot& slot = slots_[isSecond];
    const std::shared_ptr<Skill> skill = owned_->skills[index].skill;
    // The slot keeps the skill only if the mount succeeds, so that its pointer and its node agree.
    if (SkillComponent::mountSkillNew(*this, grid_, slot.node, *owned_, index, isSecond)) slot.skill = skill;
    applyCombinePrice();
}

void SkillScene::unMount(Slot& slot) {
    if (!slot.skill) return;
    const int index = SkillComponent::findSkillVecIndexById(*owned_, slot.skill->id);
    if (SkillComponent::unMountSkillNew(*this, grid_, slot.node, *owned_, index)) slot.skill.reset();
    applyCombinePrice();
}

void SkillScene::onClickedCombine() {
    if (areSlotsFilled()) askYesNo(text(kConfirmCombine), {this, &SkillScene::startCombine});
}

// Checked again because the slots are read only once the question has been answered, and both
// pointers are followed here.
void SkillScene::startCombine() {
    if (!areSlotsFilled()) return;
    GameApi::combineSkill(slots_[0].skill->skillCode, slots_[1].skill->skillCode, {this, &SkillScene::processCombine});
}

void SkillScene::processCombine(const JSONNode& answer) {
    topBar().UpdateAllData(answer, true);
    std::array<std::string, 2> images;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Empties the slot but saves the picture's path first, as the popup needs it after the
        // skill has gone.
        if (const auto used = std::exchange(slots_[i].skill, nullptr)) images[i] = used->imgPath;
        SkillComponent::removeSkillNew(slots_[i].node);
    }
    applyCombinePrice();
    if (!answer.has("combineSkill")) return;

    SkillComponent::setSkillInfo(owned_, answer);
    const Skill result(answer["combineSkill"]);
    // The popup is for a result that the new list contains. The grid is then redrawn only when the
    // popup closes.
    if (SkillComponent::findSkillIndexByCode(*owned_, result.skillCode) >= 0) {
        openPopup<CombineSkillPopup>(images[0], images[1], result)
            ->setCloseCallback({this, &SkillScene::completedCombine});
    } else {
        // The new list has new ids, which the cells must carry.
        completedCombine();
    }
}

void SkillScene::completedCombine() {
    SkillComponent::refreshSkillList(*this, grid_, *owned_);
    applyEmptyNotice();
}

void SkillScene::applyCombinePrice() {
    // A skill of grade 0 cannot be combined. The grades are read only after areSlotsFilled() has
    // ruled out null pointers.
    const bool canCombine = areSlotsFilled() && slots_[0].skill->grade != 0 && slots_[1].skill->grade != 0;
    const int price = canCombine ? combinePrices_.of(slots_[0].skill->grade, slots_[1].skill->grade) : 0;
    // The comparison picks the switch's case: 1 with a price, 0 without one.
    const View shown = combineButton_.setEnabled(canCombine).button().child(Skills::kPriceSwitch).select(price >= 1);
    if (price >= 1) shown.label(Skills::kPrice).setText(QorUtils::MakeComma(price));
}

void SkillScene::applyEmptyNotice() {
    emptyNotice_.setVisible(SkillComponent::getSkillListCnt(grid_) == 0);
}

}  // namespace pennant
