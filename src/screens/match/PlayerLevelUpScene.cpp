/*
 * Presents the players who grew in a match and then leaves without any input. `setUp` takes the
 * match result from the arrival's hand-over and fills a grid with one cell per player. When
 * `cCbFinishedCallback` fires, the tutorial may step in first; otherwise `requestTeamInfo`
 * refreshes the club. Success and refusal both end in `playClosing`, and the move to the league
 * hangs on a timeline callback bound in `declareBindings`.
 */
#include "screens/match/PlayerLevelUpScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/match/level_up.h"
#include "model/GameResult.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "services/Sounds.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

constexpr SoundId kGrowthShown{138};
constexpr SoundId kOverallRises{139};
constexpr float kOverallRisesAt = 2;
constexpr int kColumns = 4;
/// One more place says that others grew too.
constexpr int kPlayerLimit = 7;

enum CellCase { kPlayer, kMore };
namespace Cell = layouts::playercard;

bool overallRose(const PlayerLevelUp& levelUp) {
    return levelUp.prevNativeOverall < levelUp.nativeOverall;
}

}  // namespace

void PlayerLevelUpScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerGrid", grid_);
    bind.timeline("cCbFinishedCallback", &PlayerLevelUpScene::cCbFinishedCallback);
    bind.timeline("cCbMoveNextSceneCallback", [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState); });
}

void PlayerLevelUpScene::setUp(const JSONNode&) {
    // `get_if` gives null when the hand-over holds another type, and the shared pointer itself may
    // be empty. Either way the grid stays empty and only the first sound is played.
    const auto* result = std::get_if<std::shared_ptr<GameResult>>(&arrival().handOver);
    playSound(kGrowthShown);
    if (result && *result && applyLvUpPlayerList((*result)->playerLvUps)) {
        after(kOverallRisesAt, [] { playSound(kOverallRises); });
    }
}

void PlayerLevelUpScene::onOpened() {
    topBar().setVisible(false);
    root().play("growth_analsis_ani");
}

bool PlayerLevelUpScene::applyLvUpPlayerList(const std::vector<PlayerLevelUp>& levelUps) {
    auto* grid = grid_.as<QorGridLayer>();
    if (!grid || levelUps.empty()) return false;
    // At most eight cells are made: seven cards and one `kMore` cell. Three players give three
    // columns in one row, five give four columns in two rows, and nine give a count of 8, so the
    // players from the eighth on share the last cell.
    const int count = std::min(static_cast<int>(levelUps.size()), kPlayerLimit + 1);
    grid->setCol(std::min(count, kColumns));
    grid->setRow(count > kColumns ? 2 : 1);
    for (int i = 0; i < count; ++i) {
        const View cell = addRow(grid_, "server/ccbi/game_lv_up/playercard.ccbi");
        if (i < kPlayerLimit) {
            applyLvUpPlayerInfo(cell, levelUps[i]);
        } else {
            cell.child(0).select(kMore);
            cell.play("growth_card");
        }
    }
    grid->refresh();
    return std::any_of(levelUps.begin(), levelUps.begin() + count, overallRose);
}

void PlayerLevelUpScene::applyLvUpPlayerInfo(View cell, const PlayerLevelUp& levelUp) {
    const View shown = cell.child(0).select(kPlayer);
    // The card is remembered even when no player is there to dress it, because `playClosing` goes
    // through `cards_` to put out the stars.
    const View card = cards_.emplace_back(shown.child(Cell::kCard, 0));
    if (levelUp.player) {
        dressCard(card, *levelUp.player, {.stars = PlayerController::getFranchiseStar(levelUp.player->playerId, true)});
        // An unchanged overall, say 70 before and after, is no rise: the card keeps its own
        // overall on view and the cell plays the other timeline below.
        PlayerCardController::setOverallVisible(card, !overallRose(levelUp));
    }

    const View marks = shown.child(Cell::kMarks, 0);
    for (const Ability ability : kAllAbilities) {
        if (levelUp.abilityUps[ability])
            addRow(marks, "server/ccbi/game_lv_up/stat_plus.ccbi").child(0).select(ability);
    }
    refreshList(marks);
    shown.label(Cell::kNewOverall, 0).setNumber(levelUp.nativeOverall);
    cell.play(overallRose(levelUp) ? "growth_card" : "growth_card_notoverrall");
}

void PlayerLevelUpScene::cCbFinishedCallback() {
    if (TutorialController::getTutorialStepStatus(kTutorialPlayerLevelUp, TutorialController::kFirstStep))
        return requestTeamInfo();
    // The target must be set before the check, since an opened tutorial calls `requestTeamInfo` on
    // it later. Until then the screen stays as it is.
    TutorialController::setTarget(this);
    // The screen has no button, so it must not wait for a tutorial that does not open.
    if (!TutorialController::checkTutorial(kTutorialPlayerLevelUp)) requestTeamInfo();
}

void PlayerLevelUpScene::requestTeamInfo() {
    // The screen has no button, so it closes even when the refresh is refused.
    GameApi::getTeamMe({this, &PlayerLevelUpScene::processRequest, [this] {
                            playClosing();
                            return true;
                        }});
}

void PlayerLevelUpScene::processRequest(const JSONNode& answer) {
    topBar().UpdateAllData(answer, false);
    playClosing();
}

void PlayerLevelUpScene::playClosing() {
    // The cells are taken from the grid rather than from `cards_`, so the `kMore` cell closes
    // along with the others.
    for (const View& cell : grid_.children()) cell.playWith("growth_card_end", {.keepOtherProperties = true});
    for (const View& card : cards_) {
        PlayerCardController::setFranchise(card, 0, "");
        PlayerCardController::animFranchise(card, FranchiseStarAnimTag::Hidden);
    }
    root().play("growth_analsis_ani_end");
}

}  // namespace pennant
