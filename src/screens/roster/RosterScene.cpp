/*
 * Shows a club's fielders and pitching staff as cards and, for the user's own club, lets players
 * be exchanged, arranged automatically and saved. `lineUp_` holds the data and `cards_` draws it,
 * so a change goes into `lineUp_` first and is then redrawn. In view mode a tapped card opens a
 * profile; in change mode two tapped cards trade players after an animation. Changes are sent to
 * the server on the way out of change mode, with the base class holding back a move to another
 * screen until the save is answered. `block_` is taken when an animation starts and lifted by the
 * callback at its end.
 */
#include "screens/roster/RosterScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "api/GameApi.h"
#include "layouts/roster/line_up.h"
#include "platform/Activity.h"
#include "platform/QorUserDefault.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "services/QorUtils.h"
#include "services/SettingKeys.h"
#include "services/Texts.h"
#include "shell/MessageBox.h"
#include "shell/Openers.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "widget/QorExtRadioButton.h"

namespace pennant {

using namespace TutorialController;

namespace {

constexpr int kHelpTopic = 3;
/// From the swapped cards' landing to the tutorial's next step.
constexpr float kTutorialStepDelay = 0.2f;
constexpr TextId kAskAutoLineUp{100};
constexpr std::array<std::string_view, 4> kSilentAutoErrors{"ONLY_FIRST_PLAYER", "INVALID_PARAMS", "ILLEGAL_STATE",
                                                            "UNKNOWN_ERROR"};

namespace LineUp = layouts::RosterScene;

/// A handed-over int is the view itself, a context code, or (view + 1) × 10000 plus a context code.
constexpr int kLargestPlainView = 1000;
constexpr int kViewUnit = 10000;

// 20003 gives 20003 / 10000 - 1 = 1, the staff. A bare context code such as 5000 gives -1, and
// whatever is not 1 opens the field.
RosterView viewOf(int handedOver) {
    const int view = handedOver <= kLargestPlainView ? handedOver : handedOver / kViewUnit - 1;
    return view == 1 ? RosterView::Staff : RosterView::Field;
}

/// The bar's context in a handed-over int; 0 for a view alone.
int contextOf(int handedOver) {
    if (handedOver <= kLargestPlainView) return 0;
    // 5000 comes back whole, while 20003 leaves 3.
    return handedOver < kViewUnit ? handedOver : handedOver % kViewUnit;
}

void trackTutorial(const std::string& label) {
    ToastCloudWrapper::trackEvent("ChangeMode", "GM", label, 1, topBar().team().lv);
}

}  // namespace

void RosterScene::declareBindings(Bindings& bind) {
    bind.member("ccbiDhText", dhText_);
    bind.member("pCcbiPitcherDhLayer", pitcherDhMark_);
    bind.member("pCcbiDesinateHitterShadow", dhShadow_);
    bind.member("ccbiRosterSwitch", rosterSwitch_);
    bind.member("ccbiOverallSwitch", overallSwitch_);
    bind.member("pCcbiModeSwitch", modeSwitch_);
    bind.member("pCcbiPlayerTypeBtn", viewButtons_);
    bind.member("pCcbiAutoRosterBtn", autoButton_);
    bind.member("pCcbiFielderNode", fielders_);
    bind.member("pCcbiPitcherNode", pitchers_);
    bind.member("pCcbiTeamSpiritLabel", teamSpirit_);
    bind.member("pCcbiOtherTeamInfoNode", otherClub_);
    bind.member("pCcbiBottomBar", bar_);

    bind.button("onClickedPlayerType", [this](Node* sender) { setRosterType(viewOf(sender->tag())); });
    bind.button("onClickedAutoRoster", &RosterScene::onClickedAutoRoster);
    bind.button("onClickedMode", &RosterScene::onClickedMode);
    bindHelp(kHelpTopic);

    bind.timeline("ccbOpenAnimCallback", &RosterScene::ccbOpenAnimCallback);
    bind.timeline("ccbEndDHAniCallback", &RosterScene::openTutorial);
    bind.timeline("ccbStartChangeModeAnimCallback", &RosterScene::ccbStartChangeModeAnimCallback);
    bind.timeline("ccbFinishedChangeModeAnimCallback", &RosterScene::ccbFinishedChangeModeAnimCallback);
}

// The scene manager holds a viewed club only while another club is being looked at.
bool RosterScene::isOwnClub() const {
    return !sceneMgr().viewedClub();
}

void RosterScene::setUp(const JSONNode& answer) {
    lineUp_.setRoster(answer);
    const TeamRoster& roster = *lineUp_.getTeamRoster();
    // Without a handed-over int the bar keeps the context it has.
    if (const std::optional<int> handed = handedInt()) bottomBar().setBottomPlag(contextOf(*handed));
    setTouchEnabled(true);

    // Another club's line-up offers neither the mode switch nor the automatic line-up; its name
    // and overall are shown instead.
    bottomBar().setTabsVisible(isOwnClub());
    modeSwitch_.setVisible(isOwnClub());
    autoButton_.setVisible(isOwnClub());
    otherClub_.setVisible(!isOwnClub());
    if (!isOwnClub()) {
        showClubName(otherClub_.child(LineUp::kClubName), lineUp_.team().teamCode, lineUp_.team().teamName);
        showOverall(otherClub_.child(LineUp::kClubOverall), roster.overall);
    }
    // A bonus below zero, which no honest answer sends, shows its own sign rather than "+ -".
    const std::int64_t spirit = roster.teamSpirit;
    // The sign is written apart from the digits, so the number itself is passed without one: -5
    // becomes "- 5", and zero becomes "+ 0".
    teamSpirit_.setText((spirit < 0 ? "- " : "+ ") + QorUtils::MakeComma(spirit < 0 ? -spirit : spirit));

    // The cards get their parent nodes and tap handler before the first drawing.
    cards_.attach(fielders_, pitchers_, {this, &RosterScene::onClickedPlayerCard});
    drawCards();
    if (auto* tab = viewButtons_.child(viewOf(handedInt().value_or(0))).as<QorExtRadioButton>()) tab->activate(false);
}

void RosterScene::onOpened() {
    block_.block();
    // `markOnce` stands last so that the mark is not used up while another club is shown or the
    // designated hitter is no pitcher.
    dhIntroPending_ = isOwnClub() && lineUp_.getPitcherDh() && QorUserDefault::markOnce(SettingKeys::kAnimDhOpen);
    // Hidden through the opening, so that `ccbOpenAnimCallback` can bring him in with his own
    // timeline.
    if (dhIntroPending_) showDesignatedHitter(false);
    playOpening();
}

void RosterScene::ccbOpenAnimCallback() {
    cards_.setGleaming(true);
    cards_.showFranchiseStars();
    // The flag is cleared as it is read. Without the introduction the tutorial starts now; with
    // it, the end of "DH_in" calls `openTutorial`. Either way the block from `onOpened` is lifted
    // there.
    if (!std::exchange(dhIntroPending_, false)) return openTutorial();
    showDesignatedHitter(true);
    root().play("DH_in");
}

void RosterScene::onExit() {
    // Change mode hides the top bar, which is shared with the other screens, so it is shown again
    // in case the scene is left from that mode.
    topBar().setVisible(true);
    SavingScene::onExit();
}

// Drawing

void RosterScene::setRosterType(RosterView view) {
    // Set first, because the overall below is chosen by `view_`.
    view_ = view;
    rosterSwitch_.select(view);
    applyOverallPlayerCategory();
}

void RosterScene::applyOverallPlayerCategory() {
    const TeamRoster& roster = *lineUp_.getTeamRoster();
    const std::int64_t overall = view_ == RosterView::Staff ? roster.pitcherOverall : roster.fielderOverall;
    overallSwitch_.select(view_).label(0).setText(QorUtils::MakeComma(overall));
}

void RosterScene::drawCards() {
    cards_.draw();
    // Follows the drawing of the cards, so that the hitter's visibility has the last word.
    showDesignatedHitter(lineUp_.getUseDh());
}

void RosterScene::showDesignatedHitter(bool shown) {
    const auto hitter = lineUp_.getPlayerInfo(kSlotDh, RosterView::Field);
    for (const View& part : {cards_.card(kSlotDh, RosterView::Field), dhText_, dhShadow_}) part.setVisible(shown);
    // The mark needs both a visible hitter slot and a player in it who is not a fielder.
    pitcherDhMark_.setVisible(shown && hitter && !PlayerController::isFielder(*hitter));
}

// To be called after `lineUp_` has taken a change from the server. The overall is recalculated
// before it is shown, and the cards gleam again only in view mode.
void RosterScene::refreshLineUp(const JSONNode& answer) {
    topBar().getTeamOverall(answer);
    lineUp_.getTeamRoster()->calcRosterOverall();
    applyOverallPlayerCategory();
    drawCards();
    cards_.setGleaming(mode_ == kViewMode);
    cards_.showFranchiseStars();
}

// Cards

void RosterScene::onClickedPlayerCard(Node* sender) {
    if (!sender) return;
    if (mode_ == kViewMode)
        openProfile(sender->tag());
    else
        pickCard(sender->tag());
}

void RosterScene::openProfile(int slot) {
    const auto& roster = lineUp_.getTeamRoster();
    // The slot comes from a node's tag, so it is checked before it is used as an index.
    if (slot < 0 || slot >= std::ssize(roster->rosterIds)) return;
    // A pitcher who bats in another club's line-up has no profile to open from the field.
    if (!isOwnClub() && lineUp_.getPitcherDh() && slot == kSlotDh) return;
    const auto player = lineUp_.getPlayerInfo(slot, view_);
    if (!player) return;

    auto* profile =
        openPopup<PlayerProfilePopup>(player, isOwnClub() ? PROFILE_MY_ROSTER : PROFILE_OTHER_ROSTER,
                                      lineUp_.team().teamCode, lineUp_.skillInfo, roster, roster->idAt(slot) == 0);
    profile->reportChangesTo({this, &RosterScene::completed});
    // A tutorial waiting at the order tab step goes on once the profile is closed.
    profile->setCloseCallback({this, [] {
                                   if (getTutorialStep(kTutorialDualRoster) == kDualRosterOrderTabStep)
                                       checkTutorial(kTutorialDualRoster);
                               }});
}

// The first tap selects a card, a second on the same card drops it, and a second on another card
// starts the exchange. While `targetSlot_` is set, further taps are ignored.
void RosterScene::pickCard(int slot) {
    // On the field view the first starter cannot be exchanged, nor can a pitcher in the hitter's
    // slot.
    const bool isPitcherOnField =
        view_ == RosterView::Field && (slot == kSlotFirstStarter || (slot == kSlotDh && lineUp_.getPitcherDh()));
    if (targetSlot_ || isPitcherOnField) return;

    if (!selectedSlot_) {
        selectedSlot_ = slot;
        cards_.select(slot, view_);
    } else if (selectedSlot_ == slot) {
        clearSelection();
    } else {
        // Both slots stay set during the animation, since `finishExchange` reads them at its end.
        targetSlot_ = slot;
        cards_.clearSelection();
        block_.block();
        CardMotion::startAnimChangePlayer(cards_.card(*selectedSlot_, view_), cards_.card(slot, view_),
                                          {this, &RosterScene::finishExchange});
    }
}

bool RosterScene::onTouchBegan(const Touch& touch) {
    // A touch beside the cards drops the selection, but not once an exchange is running.
    if (selectedSlot_ && !targetSlot_ && !cards_.hasCardAt(touch.location, view_)) clearSelection();
    return false;
}

void RosterScene::clearSelection() {
    cards_.clearSelection();
    selectedSlot_ = targetSlot_ = std::nullopt;
}

void RosterScene::finishExchange() {
    // The exchange may be reported through `completed` with no pair chosen here, and then only the
    // clean-up below is done. The slots are passed by value, so clearing the selection inside the
    // call does not disturb them.
    if (selectedSlot_ && targetSlot_) changeStartingPlayerInfo(*selectedSlot_, *targetSlot_);
    selectedSlot_ = targetSlot_ = std::nullopt;
    block_.lift();
    if (getTutorialStepStatus(kTutorialRoster, kRosterSecondCardStep) &&
        !getTutorialStepStatus(kTutorialRoster, kRosterSaveStep)) {
        trackTutorial("finishedPositionChange");
        after(kTutorialStepDelay, [this] { finishedRosterTutorial(); });
    }
}

void RosterScene::changeStartingPlayerInfo(int first, int second) {
    lineUp_.changeStartingPlayerInfo(first, second);
    clearSelection();
    drawCards();
    cards_.showFranchiseStars();
}

// Kinds that leave the switch with `break` are redrawn from their answer. A retirement is redrawn
// with an empty answer, and changed skills update the data without redrawing the cards.
void RosterScene::completed(const PlayerChange& change) {
    using enum PlayerChange::Kind;
    switch (change.kind) {
        case Recovered:
        case Renewed: lineUp_.setPlayerInfo(change.answer, change.playerId); break;
        case RosterSaved: lineUp_.setRoster(change.answer); break;
        case SkillsChanged:
            CommonRosterController::takeMountedSkill(*lineUp_.getTeamRoster(), change);
            return SkillComponent::setSkillInfo(lineUp_.skillInfo, change.answer);
        case Retired: lineUp_.removeRetirePlayerForRoster(change.playerId); return refreshLineUp({});
        case ExchangeShown: return finishExchange();
        case Released: return;
    }
    refreshLineUp(change.answer);
}

// The two modes

void RosterScene::onClickedMode(Node* sender) {
    // Any tag other than `kChangeMode` counts as view mode, and asking for the current mode does
    // nothing.
    const Mode wanted = sender->tag() == kChangeMode ? kChangeMode : kViewMode;
    if (wanted == mode_) return;
    if (wanted == kChangeMode) return enterChangeMode();
    leaveChangeMode();
    // Clearing the flag while reading it keeps the same changes from being sent twice; an
    // untouched line-up is not sent.
    if (std::exchange(lineUp_.modified, false)) requestModifyRoster();
}

void RosterScene::enterChangeMode() {
    if (mode_ == kChangeMode) return;
    // Set before the timeline, which picks the switch's state by `mode_`.
    mode_ = kChangeMode;
    playModeTimeline("start");
    viewButtons_.hide();
    autoButton_.hide();
    setBarsVisible(false);
    cards_.setGleaming(false);
}

// The view buttons and the bars return later, in `ccbFinishedChangeModeAnimCallback`, when the
// timeline is over.
void RosterScene::leaveChangeMode() {
    mode_ = kViewMode;
    playModeTimeline("end");
    clearSelection();
    autoButton_.show();
}

void RosterScene::playModeTimeline(const char* phase) {
    block_.block();
    modeSwitch_.select(mode_);
    // The field with "start" plays "batter_changmode_start", the staff with "end" plays
    // "pitcher_changmode_end". The layout's timelines must bear exactly these names.
    root().play(fmt::format("{}_changmode_{}", view_ == RosterView::Field ? "batter" : "pitcher", phase));
}

void RosterScene::setBarsVisible(bool visible) {
    topBar().setVisible(visible);
    bar_.setVisible(visible);
}

void RosterScene::ccbStartChangeModeAnimCallback() {
    block_.lift();
    // Popups are closed before the tutorial is checked, because it may open one of its own.
    Popup::closeAll();
    TutorialController::setTarget(this);
    setRosterChangePosition(cards_.card(kLeftField, RosterView::Field), cards_.card(kRightField, RosterView::Field));
    checkTutorial(kTutorialRoster);
}

void RosterScene::ccbFinishedChangeModeAnimCallback() {
    block_.lift();
    viewButtons_.show();
    setBarsVisible(true);
    cards_.setGleaming(true);
    if (checkInitOrUnitTutorial(kTutorialRoster)) return;
    openers().closeTutorialPopup(kTutorialProfile);
    checkTutorial(kTutorialRoster);
}

void RosterScene::onClickedBack() {
    if (mode_ == kChangeMode) {
        leaveChangeMode();
        // The save registered next covers the changes, so the flag need not ask for another. The
        // base class then runs that save and goes back when it has been answered.
        lineUp_.modified = false;
        saveBeforeLeaving({this, &RosterScene::saveWithOneRetry});
    }
    SavingScene::onClickedBack();
}

// The server

void RosterScene::onClickedAutoRoster() {
    askYesNo(text(kAskAutoLineUp),
             {this, [this] {
                  GameApi::modifyRosterAuto({this, &RosterScene::processAutoRoster, &RosterScene::processError});
              }});
}

void RosterScene::processAutoRoster(const JSONNode& answer) {
    // The answer replaces the whole line-up before the redraw reads it.
    lineUp_.setRoster(answer);
    refreshLineUp(answer);
}

// Returns true for the listed codes and false for any other, which tells the caller whether the
// error has been dealt with.
bool RosterScene::processError(const std::string& code, const JSONNode& /*params*/) {
    return std::ranges::count(kSilentAutoErrors, code) > 0;
}

void RosterScene::requestModifyRoster() {
    // Drops any move still waiting, so that the answer to this save leaves the user on the screen.
    stay();
    saveWithOneRetry();
}

void RosterScene::saveWithOneRetry() {
    // Should this save fail, the next way out tries once more; a line-up that is refused again may be left behind.
    saveBeforeLeaving({this, &RosterScene::sendLineUp});
    sendLineUp();
}

// Registers no further save, which is what ends the retrying after the second attempt.
void RosterScene::sendLineUp() {
    CommonRosterController::requestRoster(*lineUp_.getTeamRoster(), {this, &RosterScene::processRoster});
}

void RosterScene::processRoster(const JSONNode& /*answer*/) {
    if (getTutorialStep(kTutorialRoster) == kRosterSaveStep) {
        markNextStep(kTutorialRoster);
        topBar().setVisible(true);
        sceneMgr().moveMainScene();
    }
    // Also removes the retry that `saveWithOneRetry` has registered, now that the server has
    // accepted the line-up.
    leaveAfterSave();
}

// Tutorials

void RosterScene::openTutorial() {
    // Reached from the end of the opening or of the hitter's introduction, both of which run under
    // the block.
    block_.lift();
    if (!isOwnClub()) return;
    setRosterLeftFielderNode(this, cards_.card(kLeftField, RosterView::Field));
    if (checkTutorial(kTutorialRoster)) return;

    // The hitter step needs a pitcher in the hitter's slot to point at; without one it is marked
    // as done.
    if (getTutorialStep(kTutorialDualRoster) == kDualRosterHitterStep) {
        if (lineUp_.getPitcherDh())
            lightUp({cards_.card(kSlotDh, RosterView::Field)});
        else
            markNextStep(kTutorialDualRoster);
    }
    // Read again, because the step may just have been advanced.
    const int step = getTutorialStep(kTutorialDualRoster);
    if (step == kDualRosterHitterStep || step == kDualRosterOrderTabStep) checkTutorial(kTutorialDualRoster);
}

void RosterScene::finishedRosterTutorial() {
    // They come back in each other's places: the tutorial's last step exchanges the players.
    for (const auto& [slot, place] : {std::pair(kLeftField, kRightField), std::pair(kRightField, kLeftField)})
        cards_.card(slot, RosterView::Field).stopAllActions().setPosition(cards_.placeOnField(place));
    lightUp({});
    NotTouchLayer::closeFirst();
    Popup::closeAll();
    if (getTutorialStep(kTutorialLobby) == kLobbyScoutStep) {
        trackTutorial("finishedTutorial");
        markNextStep(kTutorialLobby);
    }
    // Comes last, after the old overlay is gone and the lobby's step is marked.
    checkTutorial(kTutorialRoster);
}

}  // namespace pennant
