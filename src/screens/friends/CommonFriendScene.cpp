/*
 * Provides what the friend screens share: the counts with their badges, and a list of club slots.
 * An answer first goes through fill, which reads the counts and then shows them. A screen with a
 * list clears its slots, adds one for each club and then calls showSlots, which lays them out and
 * can start the staged reveal. The club's id, kept as a tag on the slot and its buttons, links a
 * tap to its club and lets a single slot be removed later.
 */
#include "screens/friends/CommonFriendScene.h"

#include "layouts/friends/friends.h"
#include "screens/startup/KeshController.h"
#include "services/GameContext.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "widget/PressFeedback.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr int kHelpTopic = 17;

namespace Card = layouts::ClubCard;
namespace Dismiss = layouts::Dismiss;
/// The button that adds a club, or accepts its request, stands in the same place on both kinds of slot.
constexpr int kAgree = layouts::friend_add_slot_01::kAgree;
// addSlot tags this button by one number whatever the slot's layout, so the two layouts must agree
// on it.
static_assert(layouts::friend_requested_slot_01::kAgree == kAgree);
enum ListCase { kFilled = 1, kEmpty };

// Children are looked up by ClubCard's numbers, so each slot layout passed to FriendSlotsScene
// must hold a card of that shape.
void applyTeamInfo(View card, const FriendTeamInfo& team) {
    TeamController::setTeamCodeSprite(card.child(Card::kLogo), team.teamCode, TeamLogoType::M);
    card.label(Card::kName).setText(team.teamName);
    TeamController::setTeamNationSprite(card.child(Card::kFlag), team.country);
    card.label(Card::kLevel).setNumber(team.lv);
    card.label(Card::kLastLogin).setText(team.lastLoginDate);
    card.child(Card::kGrade).select(team.leagueGrade);
    showOverall(card.child(Card::kOverall), team.overall);
}

// The type is read afresh for the second test: a guest goes on to the cafe in the same tap only if
// the first call has changed it to Platform by the time it returns.
void openCommunity() {
    if (GameContext::getInstance()->authType == AuthType::Guest) keshController().acquireKeshUid();
    if (GameContext::getInstance()->authType == AuthType::Platform) keshController().showKeshCafe();
}

}  // namespace

void CommonFriendScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiNowFriendCnt", friendNum_);
    bind.member("pCcbiMaxFriendCnt", friendMax_);
    bind.button("onClickedVoskBtn", [] { openCommunity(); });
    bind.button("onClickedFaceBookBtn", [] { keshController().showKeshFacebook(); });
    bindHelp(kHelpTopic);
}

void CommonFriendScene::fill(const JSONNode& answer) {
    GameContext::getInstance()->otherFranchiseList.reset();
    // Read before the base fills the scene, so that whatever runs from there finds this answer's
    // counts and not the last one's.
    counts_ = FriendCounts(answer);
    CommonScene::fill(answer);
    applyCounts();
}

void CommonFriendScene::applyCounts() {
    friendNum_.setNumber(counts_.friendNum);
    friendMax_.setNumber(counts_.friendMax);
    bottomBar().applyBadge(kBarFriendList, counts_.badgeChampMatchCount);
    bottomBar().applyBadge(kBarFriendRequests, counts_.badgeFriendReqCount);
}

void FriendSlotsScene::declareBindings(Bindings& bind) {
    CommonFriendScene::declareBindings(bind);
    bind.member(gridMember_, grid_);
    bind.member("pCcbiGridSwitch", emptySwitch_);
    // Fired from a slot's own timeline, so the slots come in one after another.
    bind.timeline("ccbNextSlotOnCallback", [this] { reveal_.showNext(); });
    bind.button("onClickedTeam", [](Node* club) { sceneMgr().visitTeam(club->tag()); });
}

void FriendSlotsScene::clearSlots() {
    // The reveal is stopped before the slots it walks through are taken away.
    reveal_.cancel();
    grid_.removeAllChildren();
}

View FriendSlotsScene::addSlot(const FriendTeamInfo& team) {
    const View slot = addRow(grid_, slotLayout_).setTag(team.teamId);
    for (const int button : {int{Card::kClub}, int{Dismiss::kDismiss}, kAgree})
        slot.find(button).button().setTag(team.teamId);
    // The button's first child is the card itself: it sinks under the finger and carries the
    // club's details.
    const View club = slot.child(Card::kClub).button();
    sinkWhenPressed(club, club.at(0));
    applyTeamInfo(club.at(0), team);
    return slot;
}

void FriendSlotsScene::showSlots(bool animate) {
    applyEmptySwitch();
    refreshList(grid_);
    if (animate) reveal_.start(grid_);
}

// Works on the list as it stands, without a new answer. A negative id stands for no club and is
// ignored. When the last slot goes, the child count is 0 and the switch turns to its empty case.
void FriendSlotsScene::removeSlot(int teamId) {
    if (teamId < 0) return;
    grid_.find(teamId).remove();
    refreshList(grid_, grid_.childCount() == 0);
    // The cast gives null when the grid's parent is not a scroll node, and then there is nothing
    // to scroll.
    if (auto* scroll = grid_.parent().as<QorClippingScrollNode>()) scroll->setScrollChildBottom();
    applyEmptySwitch();
}

void FriendSlotsScene::applyEmptySwitch() {
    emptySwitch_.select(grid_.childCount() > 0 ? kFilled : kEmpty);
}

}  // namespace pennant
