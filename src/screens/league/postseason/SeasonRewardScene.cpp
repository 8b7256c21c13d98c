/*
 * Shows the season's closing page and collects its reward. setUp fills in the grade, the best
 * player, the comment and the table of prizes, and onOpened plays the opening with touches blocked
 * until its end callback. The comment's number is kept in the user's settings between visits, and
 * is cleared once the reward has been received or the server says that the league does not exist.
 * Either of those answers also leads on to another scene.
 */
#include "screens/league/postseason/SeasonRewardScene.h"

#include <algorithm>

#include "api/GameApi.h"
#include "base/Random.h"
#include "layouts/league/honours.h"
#include "model/League.h"
#include "model/MyTeam.h"
#include "platform/QorUserDefault.h"
#include "player/PlayerController.h"
#include "screens/league/LeagueCards.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/SceneMgr.h"
#include "stage/Label.h"

namespace pennant {
namespace {

namespace Reward = layouts::SeasonRewardScene;

// The stored comment is a text's number, or one of these.
constexpr int kCommentUnchosen = 0;
// Leaves the comment's label empty, without drawing a new text.
constexpr int kNoComment = -1;
constexpr float kCommentWidth = 450;

// Walks the whole tree under the node, because the labels may sit at any depth. A label's tag says
// which figure it takes, and one whose tag has no figure keeps the text it has.
void applyBestPlayerStats(View node, const BestPlayer& best) {
    for (const View& child : node.children()) {
        if (!child.tryAs<Label>()) {
            applyBestPlayerStats(child, best);
        } else if (const auto figure = best.figure(child.tag())) {
            child.setText(*figure);
        }
    }
}

void applyRewardInfo(View cell, const MaxRewards& reward) {
    // A bonus of zero is hidden altogether, whereas any other reward of zero keeps its row and
    // shows the "nothing" mark in place of an amount.
    cell.setVisible(reward.rewardCode != "BONUS" || reward.ap != 0);
    cell.label(Reward::kName).setText(keywordText(reward.rewardCode));
    cell.label(Reward::kAmount).setVisible(reward.ap > 0).setText(QorUtils::MakeComma(reward.ap));
    cell.child(Reward::kNothing).setVisible(reward.ap <= 0);
}

void forgetSeasonComment() {
    QorUserDefault::setIntegerForKey(SettingKeys::kSeasonRewardComment, kCommentUnchosen);
}

}  // namespace

void SeasonRewardScene::declareBindings(Bindings& bind) {
    bind.member("ccbiMyLeagueGradeSwitch", gradeSwitch_);
    bind.member("ccbiMyLeagueGradeNode", gradeNode_);
    bind.member("pCcbiBestPlayerNode", card_);
    bind.member("pCcbiBestPlayerTypeSwitch", typeSwitch_);
    bind.member("ccbiRewardGrid", grid_);
    bind.member("ccbiRewardTotalLabel", total_);
    bind.member("pCcbiCommentLabel", comment_);
    bind.button("onClickedOkBtn", [this] {
        GameApi::receiveLeagueReward({this, &SeasonRewardScene::processReward, &SeasonRewardScene::processError});
    });
    bind.timeline("ccbEndAniCallback", [this] {
        // The card's effects wait for the end of the opening, when touches are allowed again.
        opening_.lift();
        PlayerCardController::animBackEffect(card_);
        PlayerCardController::animFranchise(card_);
    });
}

void SeasonRewardScene::setUp(const JSONNode& answer) {
    const LeagueGrades grade(answer["league"]["leagueGradeInfo"]);
    gradeSwitch_.select(grade.leagueGrade);
    gradeNode_.child(0).select(grade.leagueGrade);
    applyBestPlayerInfo(BestPlayer(answer["bestPlayer"]));
    applySeasonComment(answer, grade);
    applyReward(listOf<MaxRewards>(answer["rewards"]));
}

void SeasonRewardScene::onOpened() {
    opening_.block();
    playOpening();
}

void SeasonRewardScene::applyBestPlayerInfo(const BestPlayer& best) {
    const int stars = best.teamPlayer ? PlayerController::getFranchiseStar(best.teamPlayer->playerId, true) : 0;
    showHonouredPlayer(card_, best.teamPlayer, best.teamCode, CardType::Large, stars, false);
    // Each category has its own set of labels, so the figures are written into the case just
    // selected. With no best player, neither the switch nor its labels are touched.
    if (best.teamPlayer) applyBestPlayerStats(typeSwitch_.select(best.teamPlayer->playerCategory), best);
}

void SeasonRewardScene::applySeasonComment(const JSONNode& answer, const LeagueGrades& grade) {
    int comment = QorUserDefault::getIntegerForKey(SettingKeys::kSeasonRewardComment);
    if (comment == kNoComment) {
        comment_.setText("");
        return;
    }
    // The wording is random, so the choice is stored the first time. Opening the page again before
    // the reward is collected then shows the same text.
    if (comment == kCommentUnchosen) {
        const std::vector<LeagueTeam> clubs = LeagueTeamList(answer["teams"]).teams;
        const auto own = std::ranges::find(clubs, MyTeam(answer["team"]).teamId, &LeagueTeam::teamId);
        // The pointer leads into the local list of clubs, which outlives this call. A user without
        // a row passes null, and the comment then rests on the rank from teamStat.
        comment = chooseSeasonComment(grade, own == clubs.end() ? nullptr : &*own, TeamStat(answer["teamStat"]).rank,
                                      Random::shared());
        QorUserDefault::setIntegerForKey(SettingKeys::kSeasonRewardComment, comment);
    }
    // Text in English or Korean breaks between words. Other languages break between characters, as
    // a text without spaces would offer no place to wrap.
    const bool hasSpaces = LanguageController::isEnglish() || LanguageController::getCurrentLanguage() == "KO";
    QorUtils::wordWrap(comment_.as<Label>(), text(TextId(comment)), kCommentWidth,
                       hasSpaces ? QorUtils::WrapMode::Words : QorUtils::WrapMode::Characters);
}

void SeasonRewardScene::applyReward(const std::vector<MaxRewards>& rewards) {
    const std::vector<View> cells = grid_.children();
    // Cells beyond the last reward get no further call, so all are hidden first and
    // applyRewardInfo shows those in use.
    for (const View& cell : cells) cell.hide();
    // A list longer than the table is shown not at all, so that the total never counts a line that is not shown.
    std::int64_t total = 0;
    if (rewards.size() <= cells.size()) {
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            applyRewardInfo(cells[i], rewards[i]);
            // A hidden bonus is zero, so it adds nothing to the total. Rewards of 1000, 0 and 500
            // make "nothing" appear once and the total 1500.
            total += rewards[i].ap;
        }
    }
    total_.setText(QorUtils::MakeComma(total));
}

void SeasonRewardScene::processReward(const JSONNode&) {
    // The stored comment belongs to the season just closed. Left in place, it would be shown again
    // for the next one.
    forgetSeasonComment();
    QorUserDefault::setBoolForKey(SettingKeys::kAnimOffSeasonMain, false);
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
}

bool SeasonRewardScene::processError(const std::string& code, const JSONNode& params) {
    // Any other code is reported as not handled, and the stored comment stays for another try.
    if (code != "NOT_EXIST_LEAGUE") return false;
    forgetSeasonComment();
    // The error's parameters are put in keptAnswer before the move, so that they are there when
    // the next scene opens.
    sceneMgr().keptAnswer = params;
    sceneMgr().moveScene(SceneIndex::SelectLeague);
    return true;
}

}  // namespace pennant
