/*
 * Presents skills a club has just gained in two popups, one for a merged skill and one for a
 * batch. Each takes its data in the constructor and fills its layout in setUp; the layout's
 * timelines then drive the rest through the callbacks bound in declareBindings. The merge popup is
 * closed by such a timeline. The batch popup hides its slots and blocks touches in setUp, and a
 * timeline then starts the reveal, in which each slot's own timeline asks for the next.
 */
#include "player/SkillResultPopups.h"

#include <fmt/format.h>

#include <algorithm>

#include "layouts/player/skills.h"
#include "platform/PlayGames.h"
#include "services/Sounds.h"
#include "services/VibrationPlayerUtils.h"
#include "shell/Grobal.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr SoundId kGreatCombination{157};
constexpr SoundId kSkillsReceived{161};
constexpr int kGreatGrade = 4;
constexpr int kTopGrade = 5;

constexpr const char* kSlotLayout = "server/ccbi/skill/skill_slot.ccbi";
namespace Slot = layouts::skill_slot;
// Up to six skills share one row; from seven on the grid folds to five columns, so seven skills
// fill rows of five and two.
constexpr int kLongestSingleRow = 6;
constexpr int kColumns = 5;

}  // namespace

CombineSkillPopup::CombineSkillPopup(std::string firstImage, std::string secondImage, Skill result)
    : Popup("server/ccbi/popup/CombineSkill.ccbi"),
      inputImages_{std::move(firstImage), std::move(secondImage)},
      result_(std::move(result)) {}

void CombineSkillPopup::declareBindings(Bindings& bind) {
    for (const int i : {0, 1}) {
        bind.member(fmt::format("pCcbiCombineSkill{}", i + 1), inputs_[i]);
        bind.member(fmt::format("pCcbiCombineResultSkillSprite{}", i + 1), resultIcons_[i]);
    }
    bind.member("pCcbiCombineResultSkillTitleLabel", title_);
    bind.member("pCcbiCombineResultSkillDescLabel", description_);
    // Only a grade 5 result vibrates, while the sound in onOpened already starts at grade 4.
    bind.timeline("cCbVibrateCallback", [this] {
        if (result_.grade == kTopGrade) VibrationPlayerUtils::getInstance()->play();
    });
    bind.timeline("cCbFinishedCombineSkillCallback", &CombineSkillPopup::closePopup);
}

void CombineSkillPopup::setUp() {
    for (const int i : {0, 1}) {
        replaceImage(inputs_[i], inputImages_[i]);
        replaceImage(resultIcons_[i], result_.imgPath);
    }
    title_.setText(result_.title);
    description_.setText(result_.descr);
    GooglePlayGameServiceController::unLockOrIncrementAchievement(AchievementTag::CombineSkill);
}

void CombineSkillPopup::onOpened() {
    const bool isGreat = result_.grade >= kGreatGrade;
    root().play(isGreat ? "combine_skill" : "combine_skill_2");
    if (isGreat) playSound(kGreatCombination);
}

SuccessBuySkillPopup::SuccessBuySkillPopup(BuySkillList skills)
    : Popup("server/ccbi/popup/SuccessBuySkill.ccbi"), skills_(std::move(skills)) {}

void SuccessBuySkillPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiSkillGrid", grid_);
    bind.button("onClickedOk", &SuccessBuySkillPopup::onClickedOk);
    bind.button("onClickedSkillBtn", [](View button) { button.parent().parent().play("touch"); });
    bind.timeline("cCbCompletedBuySkillCallback", &SuccessBuySkillPopup::startReveal);
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
}

void SuccessBuySkillPopup::setUp() {
    auto* cells = grid_.as<QorGridLayer>();
    // Leaving here also skips the touch block at the end, so a layout without the expected grid
    // does not wait for a reveal.
    if (!cells) return;
    const int count = static_cast<int>(skills_.skills.size());
    // An empty list still counts as one column; with zero the division below would fail.
    const int columns = count <= kLongestSingleRow ? std::max(count, 1) : kColumns;
    // Rounds up: 11 skills in 5 columns give (11 + 4) / 5 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    cells->setCol(columns);
    cells->setRow(rows);
    for (int index = 0; const auto& skill : skills_.skills) {
        const View slot = addRow(grid_, kSlotLayout).hide();
        replaceImage(slot.child(Slot::kIcon), skill->imgPath);
        slot.child(Slot::kButton).button().setTag(index++);
        slot.label(Slot::kTitle).setText(skill->title);
    }
    cells->refresh();
    // More than two rows shrink into the room of two.
    if (rows > 2) grid_.setScale(2.f / rows);

    playSound(kSkillsReceived);
    // Only startReveal lifts this, so the layout's timeline has to reach
    // cCbCompletedBuySkillCallback.
    opening_.block();
}

void SuccessBuySkillPopup::startReveal() {
    opening_.lift();
    reveal_.start(grid_, {this, [this] { root().play("btn_in"); }}, grid_.childCount());
}

void SuccessBuySkillPopup::onClickedOk() {
    // The back key comes through here too, so both ways out run the callback before the popup
    // closes.
    g_Grobal::sharedGrobal()->call(NamedCallback::SkillPopColseNext);
    closePopup();
}

}  // namespace pennant
