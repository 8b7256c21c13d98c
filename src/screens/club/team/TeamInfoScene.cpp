/*
 * Fills a club's profile from a single answer. setUp parses the answer into a TeamInfo and hands
 * its parts to the setters, which write into the views that declareBindings tied to the layout's
 * names. A standing that the answer lacks hides its whole panel, and an unknown country hides both
 * flag and name. setGreeting has a second use as the greeting popup's callback.
 */
#include "screens/club/team/TeamInfoScene.h"

#include "layouts/club/team.h"
#include "screens/club/team/TeamModels.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/Openers.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "widget/LadderGradeInfo.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 18;

namespace Info = layouts::TeamInfoScene;
namespace Record = layouts::RecordRow;

// Shows the games played and the wins, but not the losses as such: 12 wins and 8 losses give "20"
// and "12". The 64-bit parameters widen the int counts before they are added, so the sum cannot
// overflow.
void showRecord(View record, std::int64_t wins, std::int64_t losses) {
    record.label(Record::kTotal).setText(QorUtils::MakeComma(wins + losses));
    record.label(Record::kWins).setText(QorUtils::MakeComma(wins));
}

}  // namespace

void TeamInfoScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerLevel", level_);
    bind.member("pCcbiTeamCodeNode", logo_);
    bind.member("pCcbiTeamNameLabel", name_);
    bind.member("pCcbiTeamGreetingLabel", greetingLabel_);
    bind.member("pCcbiBtnChangeGreeting", greetingButton_);
    bind.member("pCcbiFoundLabel", founded_);
    bind.member("pCcbiImgCountry", flag_);
    bind.member("pCcbiCountryLabel", country_);
    bind.member("pCcbiNowOverall", overall_);
    bind.member("pCcbiBestOverall", bestOverall_);
    bind.member("pCcbiLeagueInfoNode", league_);
    bind.member("pCcbiLadderInfoNode", ladder_);
    bind.member("pCcbiLeagueRecordLabel", leagueRecord_);
    bind.member("pCcbiLadderRecordLabel", ladderRecord_);
    bind.member("pCcbiDivisionChampionLabel", divisionTitles_);
    bind.member("pCcbiWorldChampionLabel", championships_);
    bind.button("onClickedChangeTeamGreeting", [this] {
        // greeting_ is read at the click, not when the button is bound, so the popup opens with
        // the latest text.
        openers().greetingPopup(greeting_, {this, &TeamInfoScene::setGreeting});
    });
}

void TeamInfoScene::setUp(const JSONNode& answer) {
    addHelpButton(kHelpTopic);
    const TeamInfo info(answer);
    setMyTeamInfo(info.team);
    setGreeting(info.teamGreeting);
    founded_.setText(info.crtDate);
    // The greeting can be changed only from the user's own club, which is the case when no club is
    // being viewed.
    greetingButton_.setVisible(!sceneMgr().viewedClub());
    setNowRecordInfo(info);
    setTotalRecordTeamInfo(info.record);
    setCountry(info.team.country);
}

void TeamInfoScene::setMyTeamInfo(const MyTeam& team) {
    level_.setNumber(team.lv);
    TeamController::setTeamCodeSprite(logo_, team.teamCode, TeamLogoType::L);
    name_.setText(team.teamName);
    showOverall(overall_, team.overall);
    showOverall(bestOverall_, team.highOverall);
}

void TeamInfoScene::setNowRecordInfo(const TeamInfo& info) {
    // Visibility is set in both cases, and the labels are written only when there is a standing to
    // read.
    league_.setVisible(info.league.has_value());
    if (const auto& league = info.league) {
        league_.child(Info::kLeagueGrade).select(league->leagueGrade);
        league_.label(Info::kDivision).setText(keywordText(league->divisionCode));
        league_.label(Info::kDivisionRank).setText(QorUtils::getLocalizeRank(league->divisionRank));
    }
    ladder_.setVisible(info.ladder.has_value());
    if (const auto& ladder = info.ladder) {
        const std::string tier = LadderGradeInfo::getChangeGrade(ladder->ladderGradeCode);
        LadderGradeInfo::setLadderTierNewNode(ladder_.child(Info::kTier), tier, ladder->subGrade).play("icon");
        ladder_.label(Info::kLadderRank).setText(QorUtils::getLocalizeRank(ladder->rank));
        ladder_.label(Info::kPoints, 0).setText(QorUtils::MakeComma(ladder->point));
    }
}

void TeamInfoScene::setTotalRecordTeamInfo(const TeamRecord& record) {
    showRecord(leagueRecord_, record.leagueWinCnt, record.leagueLoseCnt);
    showRecord(ladderRecord_, record.ladderWinCnt, record.ladderLoseCnt);
    // The two title counts have no wins to set apart, so only the total label of their row is
    // filled.
    divisionTitles_.label(Record::kTotal).setText(QorUtils::MakeComma(record.prChampCnt));
    championships_.label(Record::kTotal).setText(QorUtils::MakeComma(record.wsChampCnt));
}

void TeamInfoScene::setCountry(const std::string& country) {
    // A missing country can arrive as an empty string or as the text "null". Either one hides the
    // flag and the label, and no nation sprite is requested for it.
    const bool isKnown = !country.empty() && country != "null";
    flag_.setVisible(isKnown);
    country_.setText(country).setVisible(isKnown);
    if (isKnown) TeamController::setTeamNationSprite(flag_, country);
}

// Keeps the text beside the label, since the popup is opened with greeting_ and not with what the
// label holds.
void TeamInfoScene::setGreeting(const std::string& greeting) {
    greeting_ = greeting;
    greetingLabel_.setText(greeting);
}

}  // namespace pennant
