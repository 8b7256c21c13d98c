/*
 * Shows the league's leaders for batting or pitching in one grid of cells, with the user's own
 * best player below each. setUp keeps the answer in ranks_, builds the cells once and fills them
 * through changeLeadersType, which the tabs call again later to refill the same cells. onOpened
 * then starts the staged reveal, and a timeline callback brings on its next cell.
 */
#include "screens/league/LeadersScene.h"

#include "layouts/league/leaders.h"
#include "screens/league/LeagueCards.h"
#include "screens/league/MoreLeadersPopup.h"
#include "services/QorUtils.h"
#include "shell/Presenters.h"

namespace pennant {
namespace {

constexpr const char* kCellLayout = "server/ccbi/record/ui_league_record_slot_01.ccbi";

/// The leader's block, so that the reveal can show every cell and an empty category still stay unseen, and the
/// user's best in the category.
namespace Cell = layouts::ui_league_record_slot_01;

/// Added to a flag that is to be handed on without giving the bar its tabs.
constexpr int kPlainBarMark = 1'000'000;

// Without an entry the line is hidden and its labels stay untouched. An entry without a player
// still shows rank and figure, beside an empty name.
void applyMyRankInfo(View line, const std::optional<RankType>& entry) {
    if (!line.setVisible(entry.has_value()).isVisible()) return;
    line.label(Cell::kMyName).setText(entry->player ? entry->player->fullName : "");
    line.label(Cell::kMyRank).setText(QorUtils::getLocalizeRank(entry->rank));
    line.label(Cell::kMyFigure).setText(entry->statStr);
}

}  // namespace

void LeadersScene::declareBindings(Bindings& bind) {
    bind.member("ccbiEmptySwitch", emptySwitch_);
    bind.member("ccbiTopRanksGrid", grid_);
    bind.button("onClickedTopRanksType", [this](Node* tab) { changeLeadersType(LeaderType{tab->tag()}); });
    bind.button("onClickedMore", [this](Node* button) { openPopup<MoreLeadersPopup>(ranks_, type_, button->tag()); });
    bind.timeline("ccbNextSlotAniCallback", [this] { reveal_.showNext(); });
}

void LeadersScene::setUp(const JSONNode& answer) {
    const int handed = handedInt().value_or(kNoContext);
    // The quotient is 1 for 1,000,000 to 1,999,999: 1,000,003 passes the flag 3 to setBottomPlag,
    // while a plain 3 gives 0 and goes to setContext whole.
    if (handed / kPlainBarMark == 1) {
        bottomBar().setBottomPlag(handed % kPlainBarMark);
    } else {
        bottomBar().setContext(handed);
    }

    ranks_ = TopRanks(answer);
    // The cells are counted by the batting categories but serve pitching too, so the pitching list
    // needs at least as many entries. The tag carries the category to MoreLeadersPopup.
    for (std::size_t category = 0; category < ranks_.batting.size(); ++category) {
        addRow(grid_, kCellLayout).child(Cell::kBlock, Cell::kMoreButton).button().setTag(category);
    }
    refreshList(grid_);
    // This walks the grid's children, so it has to follow the loop that adds them.
    changeLeadersType(type_);
}

void LeadersScene::onOpened() {
    playOpening();
    reveal_.start(grid_, {this, [this] {
                              for (const View& cell : grid_.children()) {
                                  PlayerCardController::animBackEffect(cell.child(Cell::kBlock, Cell::kCard));
                              }
                          }});
}

void LeadersScene::changeLeadersType(LeaderType type) {
    type_ = type;
    bool hasLeader = false;
    for (int category = 0; category < grid_.childCount(); ++category) {
        const View block =
            grid_.at(category).child(Cell::kBlock).setVisible(ranks_.of(type)[category].leader() != nullptr);
        if (!block.isVisible()) continue;
        applyTopRankInfo(block, category);
        hasLeader = true;
    }
    emptySwitch_.select(hasLeader);
    applyMyRanks();
}

// Needs a category that has a leader, since the pointer is dereferenced unchecked;
// changeLeadersType skips the others.
void LeadersScene::applyTopRankInfo(View block, int category) {
    const RankType& leader = *ranks_.of(type_)[category].leader();
    showLeaderCard(block.child(Cell::kCard), leader, CardType::Small);
    PlayerCardController::animFranchise(block.child(Cell::kCard));
    block.label(Cell::kFigure).setText(leader.statStr);
    showLeaderCaption(block.child(Cell::kCaptions), type_, category);
    showClubName(block.child(Cell::kClub), leader.teamCode, leader.teamName, leader.myPlayer);
}

// The user's line hangs on the cell and not on the block, so it can show in a category whose
// leader's block is hidden.
void LeadersScene::applyMyRanks() {
    for (int category = 0; category < grid_.childCount(); ++category) {
        applyMyRankInfo(grid_.at(category).child(Cell::kMyPlayer), ranks_.of(type_)[category].myPlayer);
    }
}

}  // namespace pennant
