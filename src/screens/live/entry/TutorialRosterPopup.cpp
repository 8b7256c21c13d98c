/*
 * Takes the player through the starter draft, with one OK button that does two jobs. Before the
 * draft it fetches the starter pack and opens the draft popup over this one; once
 * finishedStarterPack has set saved_, it completes the tutorial and moves to the main scene. The
 * entry animation runs twice, first over the empty roster and then with the drafted cards.
 */
#include "screens/live/entry/TutorialRosterPopup.h"

#include "api/LiveGameApi.h"
#include "platform/Activity.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/popups/TutorialStarterPackPopup.h"
#include "shell/LiveSceneManager.h"
#include "shell/LiveTutorialController.h"

namespace pennant {
namespace {

/// The switch starts on the empty roster.
constexpr int kDrafted = 2;

constexpr LiveCardType kCardType = LiveCardType::Small;

}  // namespace

void TutorialRosterPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiRosterSwitch", rosterSwitch_);
    bind.button("onClickedOK", &TutorialRosterPopup::onClickedOK);
    bind.timeline("ccbChildAniStart", [this] {
        for (const View& card : cards_) LivePlayerCardController::animFrontIn(card);
    });
    // Lifts the block that animInPopup sets, so touches wait until the timeline reports its end.
    // On the first run cards_ is still empty and both loops do nothing.
    bind.timeline("ccbEndAni", [this] {
        block_.lift();
        for (const View& card : cards_) LivePlayerCardController::animFrontGradeBackGround(card, kCardType);
    });
}

void TutorialRosterPopup::animInPopup() {
    block_.block();
    root().play("in");
}

void TutorialRosterPopup::onClickedOK() {
    if (saved_) {
        mat::eventTutorialComplete();
        liveSceneMgr().moveMainScene();
    } else {
        LiveTutorialController::trackStep("readyTutorialDraft");
        LiveGameApi::getStarterPack({this, &TutorialRosterPopup::processStarterPack});
    }
}

void TutorialRosterPopup::processStarterPack(const JSONNode& answer) {
    // Kept as a member because finishedStarterPack looks the drafted cards up in it later.
    starterPack_ = StarterPack(answer);
    TutorialStarterPackPopup::create(starterPack_, {this, &TutorialRosterPopup::finishedStarterPack});
}

void TutorialRosterPopup::finishedStarterPack(const LiveLineUp& lineUp) {
    LiveTutorialController::trackStep("finishedTutorialDraft");
    saved_ = true;
    // The slots are searched in the view that this selection returns, so it comes before the
    // lookups.
    const View slots = rosterSwitch_.select(kDrafted);
    for (const auto& [slot, cardId] : lineUp) {
        const auto player = starterPack_.cards.getLivePlayerPtrByPlayerId(cardId);
        const View card = slots.find(slot);
        if (!player || !card) continue;
        LivePlayerCardController::setPlayerCard(card, LivePlayerSet(player), kCardType);
        cards_.push_back(card);
    }
    // Replays the entrance only after cards_ is filled, since the timeline handlers animate what
    // it holds.
    animInPopup();
}

}  // namespace pennant
