/*
 * Keeps the lobby's parsed summary and paints it onto panels that the caller passes in. resetMain
 * has to run first, because the apply methods only read what it stored. League, ladder and scout
 * data may each be absent; the panels then show a "not joined" state or no dot. Nothing here holds
 * on to a view, so the same summary can be applied again.
 */
#include "screens/club/MainController.h"

#include <fmt/format.h>

#include "layouts/club/lobby.h"
#include "services/GameContext.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Presenters.h"
#include "shell/TutorialController.h"
#include "widget/LadderGradeInfo.h"

namespace pennant {
namespace {

// These numbers are handed to select(), so they have to agree with the states in the layout. The
// ladder uses only the first two.
enum PanelState { kTakingPart = 1, kNotJoined = 2, kOffSeason = 3 };
namespace Lobby = layouts::MainScene;

constexpr TextId kWins{856};
constexpr TextId kLosses{857};

void showPennantRace(View state, const PenantRaceInfo& race) {
    state.label(Lobby::kStage).setText(race.leagueCode + " " + keywordText(race.divisionCode)).show();
    state.label(Lobby::kStanding).setText(QorUtils::getLocalizeRank(race.divisionRank)).show();
    // The counter disappears once the round passes the last one: 30 of 30 is still shown, 31 of 30
    // is not.
    const View round = state.child(Lobby::kRound).setVisible(race.roundNo <= race.maxRoundNo);
    round.label(Lobby::kRoundNo).setNumber(race.roundNo);
    round.label(Lobby::kRoundCount).setText(fmt::format("/ {}", race.maxRoundNo));
}

void showPostSeason(View state, const PostSeasonInfo& series) {
    state.label(Lobby::kStage).setText(keywordText(series.psMode)).show();
    // A series at 0–0 hides its record; the first win or loss brings it up.
    state.label(Lobby::kStanding)
        .setText(fmt::format("{}{} {}{}", series.psWinCnt, text(kWins), series.psLoseCnt, text(kLosses)))
        .setVisible(series.psWinCnt != 0 || series.psLoseCnt != 0);
}

}  // namespace

void MainController::resetMain(const JSONNode& answer) {
    summary = Main(answer);
    // Without scout info the context keeps the refresh time it already had.
    if (summary.scoutInfo) GameContext::getInstance()->nextDraftRefreshTime = summary.scoutInfo->draftNextRefreshTime;
}

void MainController::applyLeague(View panel) const {
    const auto& league = summary.leagueSummary;
    // A missing league is tested first, so offSeason is read only when there is one.
    const View state = panel.child(Lobby::kLeagueStatus)
                           .select(!league             ? kNotJoined
                                   : league->offSeason ? kOffSeason
                                                       : kTakingPart);
    if (!league) return;
    state.child(Lobby::kGrade).select(league->leagueGrade);
    if (league->prInfo) showPennantRace(state, *league->prInfo);
    // Both blocks write the stage and standing labels. If an answer carries both, the post-season
    // text wins because it comes last.
    if (league->psInfo) showPostSeason(state, *league->psInfo);
}

View MainController::applyLadder(View panel, View tierSwitch) const {
    const auto& ladder = summary.ladderSummary;
    const View state = panel.child(Lobby::kLadderStatus).select(ladder ? kTakingPart : kNotJoined);
    // A club without a ladder or a current season has no badge: the tier switch is left untouched
    // and the caller gets an empty View.
    if (!ladder || !ladder->seasonInfo) return {};
    const View season = state.child(Lobby::kSeason).show();
    season.label(Lobby::kSeasonNo).setNumber(ladder->seasonInfo->no);
    season.label(Lobby::kSeasonEnd).setText(QorUtils::getRemainDaysLeftStr(ladder->seasonInfo->endDate));
    state.child(Lobby::kNoticeDot).setVisible(ladder->existNoti);
    return LadderGradeInfo::setLadderTierNewNode(
        tierSwitch.show(), LadderGradeInfo::getChangeGrade(ladder->ladderGradeCode), ladder->subGrade);
}

void MainController::applyScout(View panel) const {
    // At this step the lobby's tutorial points at the scout panel itself.
    const bool tutorialPointsHere = TutorialController::getTutorialStep(kTutorialLobby) == kLobbyScoutStep;
    // The order of the conditions matters: scoutInfo is checked before it is asked whether it
    // needs attention.
    panel.child(Lobby::kScoutDot)
        .setVisible(!tutorialPointsHere && summary.scoutInfo &&
                    summary.scoutInfo->needsAttention(GameContext::getInstance()->time));
}

void MainController::applyShop(View panel, LayoutOwner& owner) const {
    showShopBadges(panel.child(Lobby::kShopBadges), summary.shopBadges, owner);
}

void MainController::applyNotice(View label, View typeSwitch) const {
    // The label's parent is switched as well, so an empty notice takes its surroundings with it.
    label.setText(summary.notice).parent().setVisible(!summary.notice.empty());
    typeSwitch.select(summary.noticeType);
}

}  // namespace pennant
