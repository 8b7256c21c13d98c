/*
 * Presents the rewards of a new level and claims them on OK. setUp fills the nodes in advance, and
 * callbacks from the layout's timeline then reveal them in turn, so the animation sets the pace.
 * After the claim, processLevelUp hands the answer to the top bar's level-up animation, either
 * directly or once a popup with new skills has run its course. A failed claim closes the popup as
 * well.
 */
#include "screens/rewards/LevelUpPopup.h"

#include <algorithm>

#include "api/GameApi.h"
#include "base/TimeUnits.h"
#include "layouts/rewards/level_up.h"
#include "model/Reward.h"
#include "player/SkillResultPopups.h"
#include "services/QorUtils.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/Grobal.h"
#include "shell/MessageBox.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kLevelHelp = 8;
constexpr SoundId kFanfare{142};

enum RewardCase { kItemCase = 1, kApCase, kEnergyCase };
namespace Prize = layouts::reward;
namespace BonusLine = layouts::LevelUp;

// Ties a bonus code from the server to the case of the switch that displays it. A new kind of
// bonus needs an entry in the table and a case in the layout.
struct Bonus {
    std::string_view code;
    int switchCase;
    /// What the server's values are divided by.
    int unit;
};
// The draft time arrives in seconds and is shown in hours, so 7200 becomes 2; the others are shown
// as they come.
constexpr Bonus kBonuses[] = {
    {"TEAM_SPIRIT", 1, 1}, {"LEAGUE_AP", 2, 1}, {"DRAFT_TIME", 3, kSecondsPerHour}, {"MAX_ENERGY", 4, 1}};

// Shows the node before playing on it, since the timeline reaches a reward that has been out of
// view.
void reveal(View reward) {
    reward.show().play("icon");
}

}  // namespace

LevelUpPopup::LevelUpPopup(LvUpReward reward) : Popup("server/ccbi/popup/LevelUp.ccbi"), reward_(std::move(reward)) {}

void LevelUpPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiLevelNode", level_);
    bind.member("pCcbiRewardBonusSwitch", bonusSwitch_);
    bind.member("pCcbiRewardEnergyNode", energyNode_);
    bind.member("pCcbiRewardApNode", apNode_);
    bind.member("pCcbiRewardItemNode", itemNode_);
    bind.button("onClickedOkBtn", &LevelUpPopup::onClickedOkBtn);
    bindHelp(kLevelHelp);
    // The timeline names its moments after energy, AP and item, but the first two nodes are filled
    // the other way round in setUp; here they stand just for first, second and third.
    bind.timeline("cCbEnergyOnCallback", [this] { reveal(energyNode_); });
    bind.timeline("cCbApOnCallback", [this] { reveal(apNode_); });
    bind.timeline("cCbItemOnCallback", [this] { reveal(itemNode_); });
    bind.timeline("cCbArrowAniStartCallback", [this] { arrow_.play(kDefaultTimeline); });
    bind.ignoreTimeline("cCbEndAniCallback");
}

void LevelUpPopup::setUp() {
    level_.label(0).setNumber(reward_.nextLv);
    // The layout's names only give the order; it is the case that says what a node shows.
    energyNode_.child(0).select(kApCase).label(0).setText("+" + QorUtils::MakeComma(reward_.ap));
    apNode_.child(0).select(kEnergyCase).label(0).setText("+" + QorUtils::MakeComma(reward_.energy));
    // A level may come without an item; then nothing is selected or filled in the third node.
    if (reward_.item) {
        const View item = itemNode_.child(0).select(kItemCase);
        replaceImage(item.child(Prize::kItemImage), reward_.item->imgPath);
        item.label(Prize::kItemName).setText("+" + reward_.item->name);
    }
    applyBonus();
}

void LevelUpPopup::applyBonus() {
    const auto* bonus = std::ranges::find(kBonuses, reward_.bonusCode, &Bonus::code);
    // An unknown code leaves the bonus switch as the layout has it, and the rest of the popup
    // still works.
    if (bonus == std::end(kBonuses)) return;
    const View line = bonusSwitch_.select(bonus->switchCase).child(0);
    line.label(BonusLine::kBefore).setText(QorUtils::MakeComma(reward_.currBonusValue / bonus->unit));
    line.label(BonusLine::kAfter).setText(QorUtils::MakeComma(reward_.nextBonusValue / bonus->unit));
    // Kept for the timeline callback that starts the arrow later; it lies inside the chosen case,
    // so it is known just after the selection.
    arrow_ = line.child(BonusLine::kArrow);
}

void LevelUpPopup::onOpened() {
    root().play("LvUp_01");
    TutorialController::checkTutorial(kTutorialLevelUp);
    playSound(kFanfare);
}

void LevelUpPopup::onClickedOkBtn() {
    GameApi::levelUpPost({this, &LevelUpPopup::processLevelUp, &LevelUpPopup::processError});
}

void LevelUpPopup::processLevelUp(const JSONNode& answer) {
    TopScene& bar = topBar();
    const auto bundle = Reward(answer["reward"]).skillBundle;
    if (bundle && !bundle->skills.empty()) {
        // Stored before the skill popup opens, so the follow-up is in place however soon that
        // popup ends. It is tied to the top bar and holds a copy of the answer, because this popup
        // closes below and must not be needed by then.
        g_Grobal::sharedGrobal()->store(NamedCallback::SkillPopColseNext,
                                        {&bar, [&bar, answer] { bar.startLevelUpAni(answer); }});
        openPopup<SuccessBuySkillPopup>(*bundle);
    } else {
        bar.startLevelUpAni(answer);
    }
    closePopup();
}

bool LevelUpPopup::processError(const std::string& code) {
    // This refusal closes without a word; any other code shows its text first and closes when the
    // message is dismissed.
    if (code == "CANNOT_LV_UP") {
        closePopup();
    } else {
        showMessage(serverErrorText(code), {this, &LevelUpPopup::closePopup});
    }
    return true;
}

}  // namespace pennant
