/*
 * Writes a manager's details into layout views: the card, the style lists, the records and the
 * contract counts. Functions that take a candidate accept null and then show a blank card or clear
 * their lists, so a view can be reused for an empty place. The functions keep no state and read
 * the manager just during the call.
 */
#include "player/ManagerController.h"

#include "layouts/player/managers.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/LayoutOwner.h"
#include "widget/TeamController.h"

namespace pennant::ManagerController {
namespace {

constexpr const char* kCoachingStyleLayout = "server/ccbi/ui_team_info/icon_coaching_style.ccbi";
constexpr TextId kRenewalCount{855};

/// Inside a frame, the field switch's "0" is the plain field of a default manager.
namespace Card = layouts::manager_card;

// Pairs each label's member name in the layout with the field it shows, so a further record needs
// just another row here.
constexpr std::pair<const char*, int MyManager::*> kRecords[] = {
    {"pCcbiWsChampionLabel", &MyManager::wsWin},
    {"pCcbiLeagueChampionLabel", &MyManager::csWin},
    {"pCcbiLeagueTotalWinLabel", &MyManager::winCnt},
    {"pCcbiLeagueTotalLoseLabel", &MyManager::loseCnt},
    {"pCcbiLeagueWinningRateLabel", &MyManager::winPercent},
    {"pCcbiLadderTotalWinLabel", &MyManager::ladderWinCnt},
    {"pCcbiLadderTotalLoseLabel", &MyManager::ladderLoseCnt},
    {"pCcbiLadderWinningRateLabel", &MyManager::ladderWinPercent},
};

}  // namespace

void applyManagerCardInfo(View card, const ManagerCandidate* manager) {
    // Null becomes a default candidate with grade 0, no name and the packaged portrait, which lets
    // the lines below run without checks.
    const ManagerCandidate shown = manager ? *manager : ManagerCandidate();
    card.label(Card::kGrade).setNumber(shown.managerGrade);
    card.label(Card::kName).setText(shown.name);
    replaceImage(card.child(Card::kPortrait), shown.portrait);
    // The grade picks the frame first, because the field switch is looked up inside the chosen
    // frame. A blank card has id 0, which is not a default manager's, so it selects 1.
    card.child(Card::kFrame).select(shown.managerGrade).child(Card::kFieldSwitch).select(!shown.isDefault());
    card.child(Card::kStars).select(shown.managerGrade);
}

void applyStrategyStyle(View labels, const ManagerCandidate* manager) {
    for (std::size_t index = 0; const View& label : labels.children()) {
        // Labels beyond the three styles are emptied too, so no text from an earlier manager
        // remains.
        label.setText(manager && index < manager->buffs.size() ? manager->buffs[index] : "");
        ++index;
    }
}

void applyCoachingStyle(View grid, LayoutOwner& owner, const ManagerCandidate* manager) {
    // Old icons go first, or a second call would add the new styles behind them.
    grid.removeAllChildren();
    if (manager) {
        for (const std::string& code : manager->bonuses) owner.addRow(grid, kCoachingStyleLayout).child(0).select(code);
    }
    // Runs for a null manager as well, so the emptied grid is also laid out again.
    refreshList(grid);
}

void applyRecords(View layout, const MyManager& manager) {
    for (const auto& [label, record] : kRecords) layout.member(label).setText(QorUtils::MakeComma(manager.*record));
}

void applyServiceTime(View label, const MyManager& manager) {
    // Shows the seasons played against the length of the contract.
    label.setText(QorUtils::outOf(manager.playSeason, manager.contractServiceTime));
}

void applyRenewalCount(View label, const MyManager& manager) {
    label.setText(text(kRenewalCount, manager.contractCnt));
}

}  // namespace pennant::ManagerController
