/*
 * Shows the popup for a newly gained player, choosing between a single-card entrance and a fan of
 * franchise cards by his franchise stars. Both popups extend a base that holds the player and the
 * shared bindings, so each override of `declareBindings` calls the base version first. The views
 * are bound, then filled in `setUp`, and `onOpened` starts the timelines. Cues in those timelines
 * call back into the popup to show the card or to start the second animation.
 */
#include "player/ScoutResultPopups.h"

#include <fmt/format.h>

#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "services/GameContext.h"
#include "services/Sounds.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"

namespace pennant {
namespace {

constexpr SoundId kScouted{164};
constexpr SoundId kScoutedGold{165};
constexpr SoundId kScoutedPlatinum{166};
constexpr float kPlatinumSoundDelay = 0.7f;

constexpr int kFranchiseCardCount = 7;
constexpr int kFullStars = 5;

}  // namespace

Popup* openScoutResultPopup(const Player& player, bool fromScouting) {
    // One franchise star is enough for the franchise popup, which has no use for `fromScouting`.
    if (PlayerController::checkScoutFranchisePlayerStar(player.catalogueId, player.playerType) >= 1)
        return openPopup<ScoutFranchisePlayerPopup>(player);
    return openPopup<SuccessScoutPlayerPopup>(player, fromScouting);
}

ScoutResultPopup::ScoutResultPopup(std::string layoutPath, Player player)
    : Popup(std::move(layoutPath)), player_(std::move(player)) {}

void ScoutResultPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerName", name_);
    bind.member("pCcbiBtnLink", link_);
    bind.button("onClickedOk", &ScoutResultPopup::closePopup);
    bind.button("onClickedLink", [] {
        sceneMgr().backStack.resetToLobby();
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Roster);
    });
}

SuccessScoutPlayerPopup::SuccessScoutPlayerPopup(Player player, bool fromScouting)
    : ScoutResultPopup("server/ccbi/popup/SuccessScoutPlayer.ccbi", std::move(player)), fromScouting_(fromScouting) {}

void SuccessScoutPlayerPopup::declareBindings(Bindings& bind) {
    ScoutResultPopup::declareBindings(bind);
    bind.member("pCcbiPlayerCardNode", card_);
    bind.member("pCcbiPlayerTypeSwitch", gradeSwitch_);
    // The cues differ by grade, but each does the same thing: it reveals the card that `setUp`
    // left hidden.
    for (const char* cue :
         {"cCbBronzeSilverAppearedCallback", "cCbGoldAppearedCallback", "cCbPlatinumAppearedCallback"})
        bind.timeline(cue, [this] { card_.show(); });
}

void SuccessScoutPlayerPopup::setUp() {
    name_.setText(PlayerController::fullNameOf(player_));
    link_.setVisible(fromScouting_);
    // The card is filled while hidden and stays so until a timeline cue shows it, so it cannot be
    // seen before its entrance.
    PlayerCardController::setPlayerCard(card_.hide(), player_, CardType::Large, userClubCode());
    gradeSwitch_.select(PlayerController::gradeLetter(player_.playerType));
}

void SuccessScoutPlayerPopup::onOpened() {
    const std::string& grade = player_.playerType;
    root().play("success_scout");
    PlayerCardController::animAppearEffect(card_, grade);
    // Platinum's sound waits 0.7 seconds; gold and the remaining grades sound at once.
    if (grade == "P")
        after(kPlatinumSoundDelay, [] { playSound(kScoutedPlatinum); });
    else
        playSound(grade == "G" ? kScoutedGold : kScouted);

    // The tutorial moves on only for a player from scouting, and only in manager mode.
    if (fromScouting_ && GameContext::getInstance()->modeType == ModeType::Manager)
        TutorialController::checkTutorial(kTutorialScout);
}

// `cards_` gets its seven views here because `declareBindings` loops over the elements that exist;
// an empty vector would bind nothing. The vector must keep its size afterwards, as the bindings
// take its elements by reference.
ScoutFranchisePlayerPopup::ScoutFranchisePlayerPopup(Player player)
    : ScoutResultPopup("server/ccbi/popup/ScoutFranchisePopup.ccbi", std::move(player)), cards_(kFranchiseCardCount) {}

void ScoutFranchisePlayerPopup::declareBindings(Bindings& bind) {
    ScoutResultPopup::declareBindings(bind);
    // Binds "pCcbiPlayerCardNode1" to "pCcbiPlayerCardNode7", in the order of `cards_`.
    for (int number = 1; View & card : cards_) bind.member(fmt::format("pCcbiPlayerCardNode{}", number++), card);
    // The entrance timeline gives this cue, which hands over to the "franchise_play_" timeline.
    bind.timeline("ccbiFinishedAppearPopup", &ScoutFranchisePlayerPopup::celebrate);
}

void ScoutFranchisePlayerPopup::setUp() {
    name_.setText(PlayerController::fullNameOf(player_));
    for (const View& card : cards_) PlayerCardController::setPlayerCard(card, player_, CardType::Large, userClubCode());
}

void ScoutFranchisePlayerPopup::onOpened() {
    root().play(fmt::format("franchise_in_{}", starRange()));
}

void ScoutFranchisePlayerPopup::celebrate() {
    for (const View& card : cards_) {
        // Only the first card animates its stars; the other six get the hidden variant.
        const bool isFront = card == cards_.front();
        PlayerCardController::animFranchise(card, isFront ? FranchiseStarAnimTag::In : FranchiseStarAnimTag::Hidden);
    }
    root().play(fmt::format("franchise_play_{}", starRange()));
}

const char* ScoutFranchisePlayerPopup::starRange() const {
    // Five stars give "franchise_in_5" and three give "franchise_in_1-4". The entrance and the
    // celebration both build their names from this, so they stay in the same range.
    return PlayerController::getFranchiseStar(player_.catalogueId, true) >= kFullStars ? "5" : "1-4";
}

}  // namespace pennant
