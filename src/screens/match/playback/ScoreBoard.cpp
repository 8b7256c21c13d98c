/*
 * Copies the engine's runs and outs to the score board and starts the banners for runs, home runs
 * and new half innings. update() compares the engine's figures with those last shown, so a banner
 * starts on a change and not on every frame. From there timelines lead: the constructor binds
 * callbacks that play a banner's next step or hide it. The scoring and home-run banners share
 * flags and counters that hold for one play, so startPlay() has to run before the next record.
 */
#include "screens/match/playback/ScoreBoard.h"

#include <fmt/format.h>

#include "layouts/match/playback/banners.h"
#include "layouts/match/playback/interface.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "services/VibrationPlayerUtils.h"
#include "shell/LayoutOwner.h"
#include "stage/DefaultTimeline.h"
#include "widget/TeamController.h"

namespace pennant {

namespace {

namespace Interface = layouts::gameplay_ui;
namespace Board = layouts::gp_score_board;
namespace ScoreBox = layouts::gp_score_box;
namespace Plate = layouts::gp_add_score;
namespace Band = layouts::gameplay_inningchange_01;

constexpr SoundId kHomeRunCall{116}, kInningChange{120}, kRunScores{127}, kHomeRunCheer{129};
constexpr TextId kTopOfInning{822}, kBottomOfInning{823};
constexpr Color kUsersClub{255, 226, 73};

}  // namespace

ScoreBoard::ScoreBoard(LayoutOwner& owner, View ui, const MatchProgress& match, const BEngine& engine, const Pace& pace)
    : match_(match),
      engine_(engine),
      pace_(pace),
      board_(ui.child(Interface::kBoard)),
      inningLabel_(ui.label(Interface::kInningPlate, 0)),
      outLamps_(board_.member("m_outCntSwitch")) {
    // The callbacks capture `this`, so the board has to stay at one address and live for as long
    // as the bindings can fire.
    Bindings& bind = owner.bindings();
    bind.timeline("cbScoreStartEnd", [this] { cbScoreStartEnd(); });
    bind.timeline("cbStartEnd", [this] { cbStartEnd(); });
    bind.timeline("cbScoreEnd", [this] { scoreBanner_.hide(); });
    bind.timeline("cbHrStartEnd", [this] { pace_.play(homeRunBanner_, "hr_doing"); });
    bind.timeline("cbHrEnd", [this] { homeRunBanner_.hide(); });
    homeRunBanner_ = owner.loadInto(&owner, "server/ccbi/gameplay/gameplay_homerun.ccbi").hide();
    scoreBanner_ = owner.loadInto(&owner, "server/ccbi/gameplay/gameplay_addScoreScene.ccbi").hide();
    inningBanner_ = owner.loadInto(&owner, "server/ccbi/gameplay/gameplay_inningchange_01.ccbi").hide();

    showClub(board_.member("m_awayTeamCodeCCB"), board_.member("m_awayTeamNameLabel"), TeamType::Away);
    showClub(board_.member("m_homeTeamCodeCCB"), board_.member("m_homeTeamNameLabel"), TeamType::Home);
    showInning();
}

void ScoreBoard::showClub(View logo, View name, TeamType club) const {
    const GameTeam& team = match_.side(club).team;
    TeamController::setTeamCodeSprite(logo, team.teamCode, TeamLogoType::XS);
    name.setText(team.teamName).setColor(match_.isUsers(club) ? kUsersClub : kWhite);
}

void ScoreBoard::update() {
    setScoreLabel(TeamType::Away, engine_.getSumScore(BattingSide::Away));
    setScoreLabel(TeamType::Home, engine_.getSumScore(BattingSide::Home));
    // isHomeRunPlay_ stays set until startPlay(), even after the banner has closed, so an engine
    // that still reports the same home run can't start it twice.
    if (engine_.isHomeRun() && !isHomeRunPlay_) homerunAniStart();
    setOutCntSwitch(engine_.getOut_count());
}

void ScoreBoard::slideIn() {
    pace_.play(board_, "in");
}

void ScoreBoard::setBallStrikeCountLabel(int balls, int strikes) {
    board_.member("countLabel").setText(fmt::format("{}-{}", balls, strikes));
}

// The new total is stored before anything is shown, so addScoreAniStart() finds it in totalOf()
// and needs only the old one passed in. From 2 to 3, `previous` is 2, the box gets both numbers
// and one run is added to the play.
void ScoreBoard::setScoreLabel(TeamType club, int total) {
    const int previous = std::exchange(totalOf(club), total);
    if (total == previous) return;
    const View box = board_.member(club == TeamType::Home ? "m_homeScoreLabel" : "m_awayScoreLabel");
    box.label(ScoreBox::kPreviousTotal).setNumber(previous);
    box.label(ScoreBox::kTotal).setNumber(total);
    pace_.play(box, "score");
    addScoreAniStart(club, previous);
}

// A full count returns before outsShown_ is touched, so the lamps keep the last count until the
// engine goes back to 0. With 1 out, lamp 0 shows and plays while lamp 1 is hidden; with 0, both
// are hidden and nothing plays.
void ScoreBoard::setOutCntSwitch(int outs) {
    if (outs >= kOutsPerInning || outs == std::exchange(outsShown_, outs)) return;
    for (const int lamp : {0, 1}) outLamps_.child(lamp).setVisible(lamp < outs);
    if (outs > 0) pace_.play(outLamps_.child(outs - 1), "Untitled Timeline");
}

// The away club bats in the top half. English passes the number through MakeNumUnit, other
// languages take plain digits.
std::string ScoreBoard::showInning() {
    const bool isTop = match_.batting() == TeamType::Away;
    const int inning = match_.inningNumber();
    const bool isEnglish = LanguageController::isEnglish();
    const std::string words = text(isTop ? kTopOfInning : kBottomOfInning,
                                   isEnglish ? QorUtils::MakeNumUnit(inning) : std::to_string(inning));
    board_.member("m_inningSwitch").select(isTop ? "UP" : "DOWN");
    board_.member("m_inningCntLabel").setNumber(inning);
    inningLabel_.setText(words);
    return words;
}

// The match must already stand at the new half inning, because the batting club and the inning are
// read from it here. showInning() is called for its text, but it also brings the board up to date.
void ScoreBoard::announceHalfInning() {
    const View band = inningBanner_.child(0).select(sideName(match_.batting()));
    showClub(band.child(Band::kClubLine, Band::kLogo), band.label(Band::kClubLine, Band::kClubName), match_.batting());
    band.label(Band::kInningText).setText(showInning());
    setBallStrikeCountLabel(0, 0);
    playSound(kInningChange);
    pace_.play(inningBanner_, "inningChange_start");
}

void ScoreBoard::hideInningBanner() {
    inningBanner_.hide();
}

// The test is on isHomeRunShowing_ because isHomeRunPlay_ is still set after a home run whose
// banner has closed in the usual way.
void ScoreBoard::startPlay() {
    // A damaged record can withhold a run that the home-run banner waits for.
    if (isHomeRunShowing_) endHomeRun();
    isHomeRunPlay_ = isFirstScoreOfHomeRun_ = false;
    scoresThisPlay_ = 0;
}

void ScoreBoard::addScoreAniStart(TeamType club, int previousTotal) {
    playSound(kRunScores);
    lastScorer_ = club;
    scoresThisPlay_ += totalOf(club) - previousTotal;
    const View banner = scoreBanner_.show().child(0);
    // The side that didn't score shows its total twice. When Home goes from 2 to 3 against 1, Home
    // reads 02 and 03, Away 01 and 01.
    const auto showTotals = [&](TeamType side, Plate::Tags before, Plate::Tags after) {
        banner.label(0, before).setText(fmt::format("{:02}", side == club ? previousTotal : totalOf(side)));
        banner.label(0, after).setText(fmt::format("{:02}", totalOf(side)));
    };
    showTotals(TeamType::Home, Plate::kHomeBefore, Plate::kHomeAfter);
    showTotals(TeamType::Away, Plate::kAwayBefore, Plate::kAwayAfter);

    // The exchange is reached only in a home-run play and uses the flag up: the first run plays
    // "in", later ones go straight to the club's timeline because the banner is still up.
    if (!isHomeRunPlay_ || std::exchange(isFirstScoreOfHomeRun_, false)) {
        pace_.play(banner, "in");
    } else {
        cbScoreStartEnd();
    }
}

// The callback gets no arguments, so the club comes from lastScorer_, which the latest score has
// set.
void ScoreBoard::cbScoreStartEnd() {
    pace_.play(scoreBanner_.child(0), lastScorer_ == TeamType::Home ? "home" : "away");
}

/// The scoring banner has shown a run; in a home run it stays up for the last one.
void ScoreBoard::cbStartEnd() {
    if (!isHomeRunShowing_) {
        pace_.play(scoreBanner_.child(0), "out");
    } else if (scoresThisPlay_ >= runnersAtHomeRun_) {
        // With 3 runners, the banner stays after runs 1 and 2 and leaves at 3. The test is >=
        // because one update can add several runs.
        endHomeRun();
    }
}

void ScoreBoard::homerunAniStart() {
    isHomeRunPlay_ = isHomeRunShowing_ = isFirstScoreOfHomeRun_ = true;
    runnersAtHomeRun_ = 0;
    for (int slot = 0; slot < field::kAttackerCount; ++slot) runnersAtHomeRun_ += engine_.getAttacker(slot).isRunning;

    // A count of 0 picks the case for kAttackerCount, yet runnersAtHomeRun_ itself stays 0, so
    // cbStartEnd() closes the banners after the first run it has shown.
    homeRunBanner_.member("m_homerunSwitch").select(runnersAtHomeRun_ > 0 ? runnersAtHomeRun_ : field::kAttackerCount);
    pace_.play(homeRunBanner_, "hr_start");
    board_.child(Board::kHomeRunGlow).show().select(sideName(match_.batting())).child(0).play(kDefaultTimeline);
    if (match_.isUsers(match_.batting())) VibrationPlayerUtils::getInstance()->play();
    playSound(kHomeRunCall);
    playSound(kHomeRunCheer);
}

// With isHomeRunShowing_ cleared, a further run in this play still skips "in", but cbStartEnd()
// sends the scoring banner out by the ordinary path.
void ScoreBoard::endHomeRun() {
    isHomeRunShowing_ = false;
    pace_.play(homeRunBanner_, "hr_end");
    board_.child(Board::kHomeRunGlow).hide().selectedCase().child(0).play("in");
    pace_.play(scoreBanner_.child(0), "out");
}

}  // namespace pennant
