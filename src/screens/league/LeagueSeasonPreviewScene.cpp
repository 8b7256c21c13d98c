#include "screens/league/LeagueSeasonPreviewScene.h"

#include "api/GameApi.h"
#include "layouts/league/new_season.h"
#include "screens/league/CommonLeagueController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Indicator.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

constexpr const char* kClubLayout = "server/ccbi/ui_league_preview/LeaguePreviewSlot_02.ccbi";
constexpr const char* kRewardLayout = "server/ccbi/ui_league_select/ui_league_select_reward_slot.ccbi";

namespace ClubRow = layouts::LeaguePreviewSlot_02;
namespace RewardRow = layouts::ui_league_select_reward_slot;

constexpr TextId kCreatingLeague{73};
/// How soon to ask again when the request could not be sent because another was open.
constexpr int kDroppedPollRetrySeconds = 1;

/// A division's case holds a list, and the list its grid.
View gridIn(View divisionCase) {
    return divisionCase.child(0, 0);
}

/// So many rows fill the grid's list, unless there are too many to fit.
/// Rows share the panel, but a short list keeps rows of a list's height rather than tall empty bands.
constexpr float kTallestRow = 58;

void stretchRows(View gridView, std::size_t rows) {
    auto* grid = gridView.as<QorGridLayer>();
    if (!grid || rows == 0) return;
    const float gap = grid->getGap().height;
    const float share = (gridView.parent().size().height + gap) / static_cast<float>(rows) - gap;
    grid->setItemSize({grid->getItemSize().width, std::max(std::min(share, kTallestRow), grid->getItemSize().height)});
}

void useSpinner() {
    if (Indicator* indicator = Indicator::sharedIndicator()) indicator->setType(Indicator::Type::Spinner);
}

}  // namespace

void LeagueSeasonPreviewScene::declareBindings(Bindings& bind) {
    CommonLeagueScene::declareBindings(bind);
    bind.member("pCcbiTeamListNode", panels_);
    bind.member("pCcbiRewardListNode", panels_);
    bind.member("ccbiDivisionTeamListSwitch", divisionSwitch_);
    bind.member("ccbiRewardGrid", rewardGrid_);
    bind.member("ccbiMaximumRewardTotalAp", totalLabel_);
    bind.button("onClickedDivisionTab", [this](Node* tab) { divisionSwitch_.select(kDivisionCodes.at(tab->tag())); });
    bind.button("onClickedOkBtn", [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed); });
    bind.timeline("ccbNextRewardOnCallback", [this] { rewardReveal_.showNext(); });
    bind.timeline("ccbEndCheckTotalCallback", &LeagueSeasonPreviewScene::endReveal);
}

void LeagueSeasonPreviewScene::checkCurrentLeague(const JSONNode& answer) {
    if (answer.has("checkDelay")) return waitAndPoll(answer["checkDelay"].asInt());
    if (answer.has("team")) team_ = MyTeam(answer["team"]);
    const std::string status = League(answer["league"]).status;
    // A league that has moved past its creation (another visit proceeded it) would be asked about for ever: the
    // league's own routing shows where it stands.
    if (status != "CREATED" && status != "CREATING" && !status.empty()) {
        return sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
    }
    if (status != "CREATED") return requestCurrentLeague();

    useSpinner();
    for (const View& panel : panels_) panel.show();
    const LeagueGrades grade(answer["league"]["leagueGradeInfo"]);
    showGrade(grade.leagueGrade);
    showRewards(grade);
    openPreviewAni(showClubs(LeagueTeamList(answer["teams"])));
}

// This wait only bridges the pause between two requests, so no way in which one of them fails can leave it open.
void LeagueSeasonPreviewScene::waitAndPoll(int seconds) {
    beginWait();
    if (Indicator* indicator = Indicator::sharedIndicator()) {
        indicator->setType(Indicator::Type::Popup);
        indicator->setIndicatorLabel(text(kCreatingLeague));
    }
    after(static_cast<float>(seconds), [this] {
        requestCurrentLeague();
        endWait();
    });
}

void LeagueSeasonPreviewScene::requestCurrentLeague() {
    const auto onError = [](const std::string&, const JSONNode&) {
        useSpinner();
        return false;
    };
    if (!GameApi::getCurrentLeague({this, &LeagueSeasonPreviewScene::checkCurrentLeague, onError}))
        waitAndPoll(kDroppedPollRetrySeconds);
}

View LeagueSeasonPreviewScene::showClubs(const LeagueTeamList& clubs) {
    using namespace CommonLeagueController;
    for (const char* division : kDivisionCodes) {
        const View grid = gridIn(divisionSwitch_.select(division));
        for (const LeagueTeam& club : clubsOfDivision(clubs.teams, division)) {
            const bool isOwnClub = club.teamName == team_.teamName;
            const View row = addRow(grid, kClubLayout);
            showClubName(row.child(ClubRow::kClub), club.teamCode, club.teamName, isOwnClub);
            row.label(ClubRow::kOverall).setText(QorUtils::MakeComma(club.overall));
            row.child(ClubRow::kOwnClubMark).setVisible(isOwnClub);
            row.label(ClubRow::kRank).setNumber(club.rank);
        }
        refreshList(grid);
    }
    // A club outside the three divisions marks no tab, and sees the division of the last club.
    const std::string ownDivision = getMyDivisionCode(team_);
    markDivisionTab(divisionTabOf(ownDivision));
    const bool isKnown = divisionTabOf(ownDivision) != kWildCardTab || clubs.teams.empty();
    return gridIn(divisionSwitch_.select(isKnown ? ownDivision : clubs.teams.back().divisionCode));
}

void LeagueSeasonPreviewScene::showRewards(const LeagueGrades& grade) {
    stretchRows(rewardGrid_, grade.maxRewards.size());
    for (const MaxRewards& reward : grade.maxRewards) {
        const View row = addRow(rewardGrid_, kRewardLayout);
        row.label(RewardRow::kName).setText(keywordText(reward.rewardCode));
        row.label(RewardRow::kAp).setText(QorUtils::MakeComma(reward.maxAp));
    }
    refreshList(rewardGrid_);
    totalLabel_.setText(QorUtils::MakeComma(grade.total));
}

void LeagueSeasonPreviewScene::openPreviewAni(View clubGrid) {
    const View total = totalLabel_.parent().hide();
    const bool hasRewards = rewardGrid_.childCount() > 0;
    if (!hasRewards && clubGrid.childCount() == 0) return;
    playOpening();
    block_.block();
    runningReveals_ = hasRewards ? 2 : 1;
    if (hasRewards) rewardReveal_.start(rewardGrid_, {this, [total] { total.show().play(kDefaultTimeline); }});
    clubReveal_.start(clubGrid, {this, &LeagueSeasonPreviewScene::endReveal});
}

void LeagueSeasonPreviewScene::endReveal() {
    if (--runningReveals_ > 0) return;
    block_.lift();
    TutorialController::checkTutorial(kTutorialSeasonPreview);
}

}  // namespace pennant
