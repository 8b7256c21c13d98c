/*
 * Replays a finished match from its records. `cbEnd` leads through the two line-ups, the
 * interface's entrance and the inning banner into `State::Playing`, moving on whenever a timeline
 * ends. From then on `update` drives each frame: `run` starts the next record when the engine is
 * free, the engine advances, and park, calls and board are brought up to date. `match_` knows who
 * bats and pitches, `engine_` moves the figures, and both have to change sides together. Every way
 * out ends in `finish`.
 */
#include "screens/match/playback/GamePlayScene.h"

#include "layouts/match/playback/interface.h"
#include "model/MyTeam.h"
#include "platform/QorUserDefault.h"
#include "player/PlayerCardController.h"
#include "screens/match/playback/LineUpPresentation.h"
#include "services/CCShake.h"
#include "services/SoundPlayerUtils.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"

namespace pennant {

namespace {

namespace Interface = layouts::gameplay_ui;

constexpr SoundId kPlayerUp{121}, kRunnerGoes{132};
constexpr const char* kDoubleSpeedKey = "gamePlaySpeed2x";

/// A second between two plays, at either speed; the pitcher winds up toward its end.
constexpr int kFramesBetweenPlays = 60;
constexpr int kWindUpFrames = 20;

}  // namespace

void GamePlayScene::declareBindings(Bindings& bind) {
    park_.declareBindings(bind);
    bind.timeline("cbEnd", &GamePlayScene::cbEnd);
    // `board_` and `calls_` are filled in `setUpPlayingInterface`, so neither this callback nor
    // `cbEndAction` may fire from a timeline that plays before it.
    bind.timeline("cbTopBarAni", [this] { board_->slideIn(); });
    bind.timeline("cbEndAction", [this] { calls_->cbEndAction(); });
    bind.timeline("cbPitcherChange2", &GamePlayScene::cbPitcherChange2);
    bind.timeline("cbCrash", &GamePlayScene::cbCrash);
    bind.timeline("cbResultEnd", &GamePlayScene::cbResultEnd);
}

void GamePlayScene::setUp(const JSONNode& answer) {
    match_ = MatchProgress(GameResult(answer["gameResult"]), MyTeam(answer["team"]).teamId);
    // Has to follow the line above, as the records are parsed from the result that `match_` now
    // holds.
    records_ = BEngineReplayData::parse(match_.result().replayData);
    root().hide();
    lineUp_ = loadInto(this, "server/ccbi/gameplay/gameplay_lineup_02.ccbi").play("in");
    // Called by hand once to get from `Created` to the away line-up; after that the timelines call
    // it. `update` may already run meanwhile, but it returns until `board_` exists.
    cbEnd();
    scheduleUpdate();
    SoundPlayerUtils::getInstance()->playMusic("EF_20.wav");
}

void GamePlayScene::cbEnd() {
    switch (state_) {
        case State::Created:
            setLineUpPlayersInfo(lineUp_, match_, TeamType::Away);
            state_ = State::AwayLineUp;
            break;
        case State::AwayLineUp:
            setLineUpPlayersInfo(lineUp_, match_, TeamType::Home);
            state_ = State::HomeLineUp;
            break;
        case State::HomeLineUp:
            setUpPlayingInterface();
            state_ = State::InterfaceEntering;
            break;
        case State::InterfaceEntering:
            board_->announceHalfInning();
            state_ = State::InningBanner;
            break;
        case State::InningBanner:
            board_->hideInningBanner();
            state_ = State::Playing;
            break;
        case State::PitcherChange:
            animFranchiseChangePitcher();
            state_ = State::Playing;
            break;
        case State::Playing:
        case State::Finished:
        // In these states the end of a timeline means nothing, so a late callback cannot disturb a
        // running play or restart a finished scene.
        case State::PitcherChangeDue: break;
    }
}

void GamePlayScene::setUpPlayingInterface() {
    lineUp_.remove();
    root().show();
    park_.setUp(engine_);
    park_.dress(match_);

    Bindings& bind = bindings();
    bind.button("cbSpeed", &GamePlayScene::cbSpeed);
    bind.button("cbSkip", &GamePlayScene::finish);
    // The lambdas look up `boosts_` and the panels when a button is pressed, so they can be bound
    // before those objects are made below.
    bind.button("onClickedBoost", [this](Node* button) { boosts_->onClickedBoost(button); });
    bind.button("onClickedLeftBattingOrder", [this](Node* button) { awayPanel_->onClickedBattingOrder(button); });
    bind.button("onClickedRightBattingOrder", [this](Node* button) { homePanel_->onClickedBattingOrder(button); });
    // The tap goes to both panels; each recognises its own buttons by their tags.
    bind.button("onClickedSkill", [this](Node* button) {
        awayPanel_->onClickedSkill(button);
        homePanel_->onClickedSkill(button);
    });
    ui_ = loadInto(this, "server/ccbi/gameplay/gameplay_ui.ccbi");
    calls_.emplace(engine_, park_, ui_.child(Interface::kBaseMarks), pace_);
    board_.emplace(*this, ui_, match_, engine_, pace_);
    awayPanel_.emplace(*this, ui_, TeamType::Away, match_, pace_);
    homePanel_.emplace(*this, ui_, TeamType::Home, match_, pace_);
    boosts_.emplace(ui_, match_, pace_);
    speedBanner_ = loadInto(this, "server/ccbi/gameplay_ccb/gp_x1_x2.ccbi").hide();

    // Assigned in place, because panels and boosts were given a reference to `pace_` above and see
    // the new value through it.
    pace_ = pendingPace_ = Pace{QorUserDefault::getBoolForKey(kDoubleSpeedKey)};
    ui_.member("speedSwitch").select(pace_.name());
    setPitcherUi();
    setBatterUi();
    awayPanel_->animPitcherChange();
    ui_.play("ui_start");
    // Draws the park at once instead of waiting for the next frame. The state is still
    // `HomeLineUp`, so `run` starts no record here.
    update(0);
}

void GamePlayScene::update(float /*dt*/) {
    if (!board_ || isPaused_) return;
    run();
    // Higher speed means more engine steps of the same length, not longer ones.
    for (int step = 0; step < pace_.steps(); ++step) engine_.update(kEngineStep);
    park_.draw(engine_,
               {.isPitchNear = idleFrames_ > kFramesBetweenPlays - kWindUpFrames, .batterSwings = batterSwings_});
    calls_->update();
    board_->update();
    // Waits until the calls have been shown, so the last out is not cut short by the banner.
    // Changes of pitcher are kept apart by the test for `Playing`.
    if (state_ == State::Playing && engine_.getOut_count() >= kOutsPerInning && !calls_->isDelaying()) inningChange();
}

/// Starts the next record when its time has come.
void GamePlayScene::run() {
    // The change was noted by the record of an earlier frame. Its cards are filled now, while the
    // outgoing pitcher is still the match's current one; `cbPitcherChange2` replaces him later.
    if (state_ == State::PitcherChangeDue) {
        setPitcherChangeInfo();
        pace_.play(ui_, "pitcher_change");
        state_ = State::PitcherChange;
    }
    if (state_ != State::Playing || !engine_.isCanPlay()) return;
    // The last play stays on view until the engine is free, and is cleared on the first idle
    // frame. The counter reaches 60 on the sixtieth, when the next record starts unless a call is
    // still on show; in that case it goes on counting.
    if (idleFrames_++ == 0) clearLastPlay();
    if (idleFrames_ < kFramesBetweenPlays || calls_->isDelaying()) return;
    idleFrames_ = 0;
    // A speed chosen during a play takes effect here, so each play runs at one speed from start to
    // end.
    pace_ = pendingPace_;
    board_->startPlay();
    autoPlayScriptProc();
}

void GamePlayScene::clearLastPlay() {
    board_->setBallStrikeCountLabel(0, 0);
    calls_->clear();
    restSkillNotices();
    // Returns the ball to the pitcher for the wind-up that follows.
    engine_.getBall().setPitcherPosition();
}

void GamePlayScene::autoPlayScriptProc() {
    // `batterView` already moved the order on when the previous record started. The panel catches
    // up only now, and so showed the right batter throughout that play.
    setBatterUi();
    if (nextRecord_ == records_.size()) return finish();

    const ReplayRecord& record = records_[nextRecord_++];
    // Must come before `batterView`, which decides by what the engine reports after taking the
    // record.
    BEngineReplayData(engine_).process(record);
    board_->setBallStrikeCountLabel(record.ballCount, record.strikeCount);
    // Kept until the next record, as `update` passes it to the park each frame. The last
    // comparison relies on the numeric order of the play keys.
    batterSwings_ =
        record.playKey == REPLAY_KEY_SO || isBattedBall(record.playKey) || record.playKey >= REPLAY_KEY_NOTOUT_SUCCESS;
    if (isSteal(record.playKey)) playSound(kRunnerGoes);
    if (record.playKey == REPLAY_KEY_PITCHER_CHANGE) {
        match_.announcePitcher(record.newPitcherId);
        // The cards wait for the next call of `run`. Skills and boosts are not played for such a
        // record.
        state_ = State::PitcherChangeDue;
    } else {
        animActionSkills(record);
        boosts_->animBoosts(record.boostCodes);
    }
    batterView(!keepsBatter(record.playKey));
}

void GamePlayScene::animActionSkills(const ReplayRecord& record) {
    // The first two codes belong to the batting club and the last two to the fielding club. A
    // figure lights up only if its panel found a code.
    const std::span codes(record.skillCodes);
    if (panelOf(match_.batting()).animActionSkill(codes.first<2>())) {
        pace_.play(park_.attacker(engine_.getBatterIdx()).body(), "skill");
    }
    if (panelOf(match_.fielding()).animActionSkill(codes.last<2>())) {
        pace_.play(park_.defender(field::kPitcher).body(), "skill");
    }
}

void GamePlayScene::restSkillNotices() {
    awayPanel_->restSkills();
    homePanel_->restSkills();
    park_.defender(field::kPitcher).body().play(kDefaultTimeline);
    // All attackers are put to rest, since the one who lit up need not be the engine's current
    // batter any more.
    for (int slot = 0; slot < field::kAttackerCount; ++slot) park_.attacker(slot).body().play(kDefaultTimeline);
}

/// The batter steps up to the plate: a new one, or the one at the plate again when the record plays no pitch to him
/// or sends a runner. The batting order moves on after every record that ends the batter's turn.
void GamePlayScene::batterView(bool advancesBatter) {
    // Taken before the test and not inside it, so that the call is made whatever the engine
    // reports.
    const bool isNewBatter = match_.takeNewBatter();
    if (isNewBatter || engine_.isCanPlay() || engine_.isStealPlay()) {
        const int slot = engine_.getBatterIdx();
        const GamePlayer* batter = match_.batter();
        engine_.getAttacker(slot).isShown = true;
        playSound(kPlayerUp);
        park_.attacker(slot).setChristMasEvent(batter && match_.wearsCostume(batter->playerId, match_.batting()));
        park_.attacker(slot).setName(batter ? batter->name : "");
    }
    // Comes last, because the name and costume above must be those of the batter whose record is
    // playing.
    if (advancesBatter) match_.nextBatter();
}

void GamePlayScene::inningChange() {
    // The third out of the last half-inning leaves no record, so the scene ends without another
    // banner.
    if (nextRecord_ == records_.size()) return finish();
    engine_.changeSides();
    // Engine and match change sides before anything is drawn: the banner, both panels and the kits
    // below read the new sides from `match_`.
    match_.nextHalfInning();
    state_ = State::InningBanner;
    idleFrames_ = 0;
    board_->announceHalfInning();
    setPitcherUi();
    setBatterUi();
    park_.dress(match_);
    // Covers both panels, because batting and fielding have just been exchanged.
    restSkillNotices();
}

void GamePlayScene::finish() {
    // The skip button, the end of the records and `cbResultEnd` can all lead here. The exchange
    // lets only the first of them move the scene.
    if (std::exchange(state_, State::Finished) == State::Finished) return;
    if (const auto* start = std::get_if<MatchStart>(&arrival().handOver)) sceneMgr().setVpTest(*start);
    sceneMgr().moveScene(SceneIndex::CommonGameResult);
}

void GamePlayScene::setPitcherUi() {
    panelOf(match_.fielding()).refresh();
}

void GamePlayScene::setBatterUi() {
    panelOf(match_.batting()).refresh();
}

void GamePlayScene::setPitcherChangeInfo() {
    const TeamType club = match_.fielding();
    const auto show = [&](Interface::Tags holder, const GamePlayer* pitcher) {
        // A pitcher who is not found hides his holder, and neither card nor sound follows.
        const View card = ui_.child(holder, 0).setVisible(pitcher);
        if (!pitcher) return;
        setPlayerCardInfo(card, *pitcher, match_.side(club));
        playSound(kPlayerUp);
    };
    show(Interface::kOutgoingPitcher, match_.playerAt(MatchProgress::kPitcherIndex, club));
    show(Interface::kIncomingPitcher, match_.findPlayer(match_.duePitcherId(), club));
}

void GamePlayScene::cbPitcherChange2() {
    // The match must have the new pitcher before the refresh, which then sees another player id
    // and fills the card anew.
    match_.takeTheMound();
    setPitcherUi();
    panelOf(match_.fielding()).animPitcherChange();
}

/// Puts out the glow and the stars of the two cards, which are out of sight by now.
void GamePlayScene::animFranchiseChangePitcher() {
    for (const Interface::Tags holder : {Interface::kOutgoingPitcher, Interface::kIncomingPitcher}) {
        const View card = ui_.child(holder, 0);
        PlayerCardController::setFranchise(card, 0, "");
        PlayerCardController::animFranchise(card, FranchiseStarAnimTag::Hidden);
    }
}

void GamePlayScene::cbSpeed() {
    if (state_ != State::Playing) return;
    // Only the pending pace changes, while the switch, the banner and the stored setting follow at
    // once. Two taps before the next record cancel each other out.
    pendingPace_.isDouble = !pendingPace_.isDouble;
    QorUserDefault::setBoolForKey(kDoubleSpeedKey, pendingPace_.isDouble);
    ui_.member("speedSwitch").select(pendingPace_.name());
    speedBanner_.child(0).select(pendingPace_.name());
    speedBanner_.show().setPosition(size().center()).play("speed_start");
}

void GamePlayScene::cbCrash() {
    if (match_.result().winStatus == "WIN") runAction(CCShake::actionWithDuration(0.1f, 5, 5));
}

void GamePlayScene::cbResultEnd() {
    topBar().setVisible(true);
    finish();
}

}  // namespace pennant
