/*
 * Lists the user's friends with the state of the match against each. Both the opening answer and
 * the answer to a removal rebuild the list through setFriendList, but only the first slides the
 * slots in. Each slot shows either a running champion match with its time left or the friendly
 * case with the last result, and a countdown applies the slot again when the champion match ends.
 * Starting a match hands the server's answer to the scene manager and moves to the game.
 */
#include "screens/friends/FriendListScene.h"

#include "api/GameApi.h"
#include "layouts/friends/friends.h"
#include "services/GameContext.h"
#include "services/SimpleDate.h"
#include "services/Texts.h"
#include "shell/Countdown.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"

namespace pennant {
namespace {

constexpr TextId kRemoveFriend{808};

namespace Slot = layouts::friend_list_slot;

void fillLastMatch(View result, const FriendTeam& entry) {
    result.label(Slot::kDay).setText(entry.lastMatchDateStr);
    result.child(Slot::kOutcome).select(entry.winStatus);
    result.label(Slot::kScore).setText(fillText("%s : %s", entry.friendScore, entry.myScore));
}

}  // namespace

void FriendListScene::declareBindings(Bindings& bind) {
    FriendSlotsScene::declareBindings(bind);
    bind.button("onClickedFriendMatch", &FriendListScene::onClickedMatch);
    bind.button("onClickedChampionMatch", &FriendListScene::onClickedMatch);
    bind.button("onClickedRemoveFriend", &FriendListScene::onClickedRemoveFriend);
    bind.timeline("ccbEndAniCallback", [this](Node* slot) { playMatchState(slot); });
}

void FriendListScene::setUp(const JSONNode& answer) {
    setFriendList(answer, true);
}

void FriendListScene::setFriendList(const JSONNode& answer, bool animate) {
    clearSlots();
    for (const FriendTeam& entry : friendsIn(answer)) applyMatch(addSlot(entry.team), entry);
    showSlots(animate);
}

void FriendListScene::applyMatch(View slot, const FriendTeam& entry) {
    const std::int64_t now = GameContext::getInstance()->time;
    // With an end date of 1000, a time of 940 means a match with 60 left; at exactly 1000 it is
    // over.
    const bool isChampionMatch = entry.champEndDate > now;
    const View match = slot.child(Slot::kMatch).select(isChampionMatch);
    // The button lies inside the chosen case, beyond the tags that addSlot sets, so it gets the
    // club's id here, each time a case is chosen.
    match.child(Slot::kPlayButton).button().setTag(entry.team.teamId);

    // A last result is shown only outside a champion match and when there is one; otherwise the
    // empty case is chosen and nothing is filled in.
    const bool hasResult = !isChampionMatch && !entry.winStatus.empty();
    if (const View result = slot.child(Slot::kLastMatch).select(hasResult ? "1" : "")) fillLastMatch(result, entry);
    // A slot that is sliding in has yet to call for the next; it plays its state when it has arrived.
    if (slot.runningTimeline() != "in") playMatchState(slot);
    if (!isChampionMatch) return;

    const auto showTime = [label = match.label(Slot::kTimeLeft)](std::int64_t left) {
        label.setText(SimpleTime::getRemainTimeStr(left));
    };
    showTime(entry.champEndDate - now);
    if (counts_.badgeChampMatchCount > 0) {
        // The second callback copies the entry, so it outlives the list it was read from. Run at
        // the end date, it goes through this method again, which then finds the champion match
        // over.
        startCountdown(slot.node(), entry.champEndDate, {this, showTime},
                       {this, [=, this] { applyMatch(slot, entry); }});
    }
}

// Tells the state from the chosen case, which has a time label only for a champion match. That way
// the timeline callback, which knows the slot but not its entry, can use it too.
void FriendListScene::playMatchState(View slot) {
    slot.play(slot.child(Slot::kMatch).selectedCase().find(Slot::kTimeLeft) ? "champ_match" : kDefaultTimeline);
}

void FriendListScene::onClickedRemoveFriend(Node* button) {
    // The id is copied before the question is asked, so the answer does not depend on the button
    // still being there.
    const int teamId = button->tag();
    if (teamId < 0) return;
    askYesNo(text(kRemoveFriend), {this, [=, this] {
                                       GameApi::removeFriend(teamId, {this, &FriendListScene::processRemove});
                                   }});
}

void FriendListScene::processRemove(const JSONNode& answer) {
    // The counts come first: applyMatch looks at the champion badge count to decide whether to
    // start a countdown.
    counts_ = FriendCounts(answer);
    applyCounts();
    setFriendList(answer, false);
}

void FriendListScene::onClickedMatch(Node* button) {
    if (button->tag() >= 0) GameApi::playWithFriend(button->tag(), {this, &FriendListScene::processMatch});
}

void FriendListScene::processMatch(const JSONNode& answer) {
    // The match's start and its answer are stored before the move, ready for the scene that
    // follows.
    sceneMgr().setVpTest(MatchStart{.fromFriendList = true});
    sceneMgr().keptAnswer = answer;
    topBar().setVisible(false);
    sceneMgr().moveScene(SceneIndex::GamePlay);
}

}  // namespace pennant
