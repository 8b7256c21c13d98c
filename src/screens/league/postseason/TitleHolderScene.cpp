/*
 * Presents the season's title holders on two pages that share one grid, batting first and pitching
 * after OK. setUp reads the titles and creates the rows, and changeTitleHolderType refills them
 * for the chosen type and plays the opening again. The timeline then brings in the rows one at a
 * time, and the cards are animated when the reveal is complete. A second OK leaves the scene.
 */
#include "screens/league/postseason/TitleHolderScene.h"

#include "layouts/league/honours.h"
#include "screens/league/LeagueCards.h"
#include "screens/league/postseason/SeasonHonours.h"
#include "services/Sounds.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr const char* kCellLayout = "server/ccbi/record/title_holder_slot.ccbi";
constexpr SoundId kTitlesAppear{104};

namespace Cell = layouts::title_holder_slot;

}  // namespace

void TitleHolderScene::declareBindings(Bindings& bind) {
    bind.member("ccbiTitlHolderTitleSwitch", titleSwitch_);
    bind.member("ccbiTitleHolderGrid", grid_);
    bind.button("onClickedOkBtn", &TitleHolderScene::onClickedOkBtn);
    bind.timeline("ccbNextSlotAniCallback", [this] { reveal_.showNext(); });
    bindHelp(kSeasonHonoursHelp);
}

void TitleHolderScene::setUp(const JSONNode& answer) {
    topBar().setVisible(true);
    titleHolders_ = TopRanks(answer["titleHolders"]);
    // The rows are created once, from the batting titles, and used again for pitching. Both lists
    // are therefore expected to have the same length.
    for (std::size_t i = 0; i < titleHolders_.batting.size(); ++i) addRow(grid_, kCellLayout);
    refreshList(grid_);
}

void TitleHolderScene::changeTitleHolderType(LeaderType type) {
    // applyTopRankInfo and animHolders both read type_, so it must change before the rows are
    // filled.
    type_ = type;
    for (int category = 0; category < grid_.childCount(); ++category) applyTopRankInfo(grid_.at(category), category);
    titleSwitch_.select(type);
    playSound(kTitlesAppear);
    playOpening();
    reveal_.start(grid_, {this, &TitleHolderScene::animHolders});
}

/// Once every title is in sight, the holders' cards gleam and show their franchise glow and stars.
void TitleHolderScene::animHolders() {
    for (int category = 0; category < grid_.childCount(); ++category) {
        // A title without a holder shows the switch's other case, which is given no card.
        if (!titleHolders_.of(type_)[category].leader()) continue;
        const View card = grid_.at(category).child(Cell::kHolder).selectedCase().child(Cell::kCard);
        PlayerCardController::animBackEffect(card);
        PlayerCardController::animFranchise(card);
    }
}

void TitleHolderScene::applyTopRankInfo(View cell, int category) {
    const RankType* leader = titleHolders_.of(type_)[category].leader();
    // A title held by one of the user's own players selects a different caption case. A title with
    // no holder uses the ordinary one.
    showLeaderCaption(cell.child(Cell::kTitle).select(leader && leader->myPlayer).child(0), type_, category);
    // Case 0 holds the leader's card and figures, case 1 stands for a vacant title.
    const View holder = cell.child(Cell::kHolder).select(leader == nullptr);
    if (!leader) return;
    showLeaderCard(holder.child(Cell::kCard), *leader, CardType::Large);
    holder.label(Cell::kFigure).setText(leader->statStr);
    showClubName(holder.child(Cell::kClub), leader->teamCode, leader->teamName, leader->myPlayer);
}

void TitleHolderScene::onClickedOkBtn() {
    // type_ doubles as the page number: OK on batting turns to pitching, and OK on pitching moves
    // on.
    if (type_ == LeaderType::Batting) {
        changeTitleHolderType(LeaderType::Pitching);
    } else {
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed);
    }
}

}  // namespace pennant
