/*
 * Shows the roster and the day's matches from roster_, which is replaced as a whole whenever a new
 * answer or a saved substitution arrives. setUp fills everything while it is hidden, and timeline
 * events then reveal the match cells and the card groups. A tap on a card leads to the card popup,
 * fetching the data for its back first if needed, and from there to the substitution popup. A
 * saved substitution comes back through refreshRosterBySubstitution, which redraws and asks the
 * server for the roster again.
 */
#include "screens/live/roster/LiveRosterScene.h"

#include <fmt/format.h>

#include "api/LiveGameApi.h"
#include "layouts/live/roster.h"
#include "screens/live/popups/PlayerCardPopup.h"
#include "screens/live/roster/PlayerSubstitutionPopup.h"
#include "screens/live/roster/RosterViews.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorPriorityMenu.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

namespace Slot = layouts::Live_Roster_Card;

/// The first and the last slot of each group that the opening brings in.
constexpr std::pair<int, int> kOpeningGroups[] = {{kLiveC, kLiveSS},    {kLiveLF, kLiveCF},   {kLiveRF, kLiveDH},
                                                  {kLiveSP1, kLiveSP2}, {kLiveRP1, kLiveRP2}, {kLiveRP3, kLiveRP3}};
constexpr const char* kMatchCell = "server/ccbi/Live/Roster/Live_Roster_Slot_01.ccbi";

}  // namespace

void LiveRosterScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiRosterParentNode", rosterParent_);
    bind.member("pCcbiRosterNode", slots_);
    bind.member("pCcbiScheduleGrid", scheduleGrid_);
    bind.member("pCcbiScheduleNode", scheduleNode_);
    bind.member("pCcbiNoGameNode", noGameNode_);
    bind.member("pCcbiBtnLastLp", lastLpButton_);
    bind.member("pCcbiCostCompositeLabel", costLabel_);
    bind.button("onClickedLastLP", &LiveRosterScene::onClickedLastLP);
    bind.button("onClickedSchedule", &LiveRosterScene::onClickedSchedule);
    bind.button("onClickedPlayerCard", &LiveRosterScene::onClickedPlayerCard);
    bind.timeline("ccbChildAniStart", [this] {
        // applySchedule adds the cells hidden, so they appear with this event.
        for (const View& cell : scheduleGrid_.children()) cell.show().play("in");
    });
    // Events are numbered from 1 in the order of kOpeningGroups: ccbPlayerCardOpen1 opens kLiveC
    // to kLiveSS. Reordering the groups changes which cards each event brings in.
    for (int number = 1; const auto& group : kOpeningGroups) {
        bind.timeline(fmt::format("ccbPlayerCardOpen{}", number++),
                      [this, group] { openSlots(group.first, group.second); });
    }
}

void LiveRosterScene::setUp(const JSONNode& answer) {
    checkEvent("reachedRoster");
    // Must precede the calls below, which all read roster_.
    roster_ = LiveRoster(answer);
    applySchedule();
    applyRoster();
    for (const LiveSlot& slot : kLiveSlots) {
        // The slot's tag is also its child index. Slots stay hidden until openSlots shows them.
        slots_.child(slot.tag).hide().label(Slot::kCaption).setText(slot.caption);
        cards_->setPlayerCardBackInfo(roster_.getLivePlayerSetByIndex(slot.tag));
    }
    if (auto* menu = lastLpButton_.as<QorPriorityMenu>()) menu->setRadioNotDoubleTouch(false);
}

View LiveRosterScene::cardAt(int slot) const {
    return slots_.child(slot, Slot::kCard);
}

void LiveRosterScene::applyRoster() {
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        const LivePlayerSet set = roster_.getLivePlayerSetByIndex(slot);
        // An empty slot is skipped, so its card view stays as it was.
        if (!set.livePlayer) continue;
        const View card = cardAt(slot);
        Cards::setPlayerCard(card, set, LiveCardType::Small);
        // Draws the side the user last chose, so that a refresh after a substitution does not turn
        // the cards back to the front.
        Cards::showFace(card, !showsBacks_);
        Cards::setNoEarnedLp(card, roster_.earnsNoPoints(slot));
        Cards::setPlayerCardBtn(card, slot);
        Cards::animFrontGradeBackGround(card, LiveCardType::Small);
    }
    applyMyRosterCost(costLabel_, roster_);
}

void LiveRosterScene::applySchedule() {
    for (const ScheduleMatch& match : roster_.matches) setSchdule(addRow(scheduleGrid_, kMatchCell).hide(), match);
    refreshList(scheduleGrid_);
    if (auto* scroll = scheduleGrid_.parent().as<QorClippingScrollNode>()) scroll->setScrollBarVisible(false);
    // Exactly one of the two nodes shows: the list of matches, or the notice when there are none.
    scheduleNode_.setVisible(!roster_.matches.empty());
    noGameNode_.setVisible(roster_.matches.empty());
}

void LiveRosterScene::openSlots(int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        slots_.child(slot).show().play("in");
        Cards::animFrontIn(cardAt(slot));
    }
}

void LiveRosterScene::onClickedSchedule() {
    showsScores_ = !showsScores_;
    // Cells and matches are paired by position. processRoster can bring a different number of
    // matches while the cells remain those built in setUp, and then nothing is redrawn.
    if (scheduleGrid_.childCount() != std::ssize(roster_.matches)) return;
    for (int index = 0; const ScheduleMatch& match : roster_.matches) {
        (showsScores_ ? setSchdule : setStartingPitcher)(scheduleGrid_.at(index++), match);
    }
}

void LiveRosterScene::onClickedLastLP() {
    // The card in slot kLiveC stands for all of them: while it is still turning, another tap
    // leaves the flag as it is.
    if (!Cards::isFlipping(cardAt(kLiveC))) showsBacks_ = !showsBacks_;
    for (const LiveSlot& slot : kLiveSlots) Cards::flip(cardAt(slot.tag));
    if (auto* button = lastLpButton_.as<QorExtRadioButton>()) button->setSelected(showsBacks_);
}

void LiveRosterScene::onClickedPlayerCard(Node* sender) {
    const int slot = sender->tag();
    const auto card = roster_.getLivePlayerSetByIndex(slot).livePlayer;
    if (!card) return;
    // Opens at once when the data for the card's back is already held; otherwise the popup waits
    // for the answer to the request below.
    if (cards_->checkExsitPlayerCardBackInfo(card->kdxPlayerId)) return openCardPopup(slot);

    const auto processPlayerCardBackInfo = [this, slot, card](const LiveStats& stats) {
        // An answer without a valid player id opens nothing.
        if (stats.kdxPlayerId <= 0) return;
        // Merged before opening, because the popup is created from roster_.cards and would
        // otherwise lack the new stats.
        roster_.cards.mergeStats(stats, card->personId);
        openCardPopup(slot);
    };
    cards_->requestPlayerCardBackInfo(card->kdxPlayerId, {this, processPlayerCardBackInfo});
}

void LiveRosterScene::openCardPopup(int slot) {
    // Passed on to the card popup, which supplies the substitutes; the slot is remembered here, so
    // the popup need not know it.
    const auto change = [this, slot](const LivePlayerListSet& substitutes) { openSubstitution(slot, substitutes); };
    PlayerCardPopup::create(roster_.cards, roster_.cardIdAt(slot), {this, change});
}

void LiveRosterScene::openSubstitution(int slot, const LivePlayerListSet& substitutes) {
    // The roster is out of sight while the substitution popup is open. The close callback brings
    // it back, so it must be set whenever this line runs.
    rosterParent_.hide();
    const PlayerSubstitutionPopup::SavedHandler onSaved{this, &LiveRosterScene::refreshRosterBySubstitution};
    openPopup<PlayerSubstitutionPopup>(RosterDraft(roster_, substitutes, slot), onSaved)
        ->setCloseCallback({this, [this] { rosterParent_.show(); }});
}

void LiveRosterScene::refreshRosterBySubstitution(const JSONNode& answer, const LiveRoster& saved) {
    checkEvent("fInishedPlayerChange");
    // Shows the saved line-up immediately, without waiting for the request at the end, whose
    // answer then replaces it in processRoster.
    roster_ = saved;
    updateRosterStatus(answer);
    applyRoster();
    LiveGameApi::getMyRoster({this, &LiveRosterScene::processRoster});
}

void LiveRosterScene::processRoster(const JSONNode& answer) {
    // Cards and cost are redrawn from the new answer, while the match cells stay as they are.
    roster_ = LiveRoster(answer);
    updateRosterStatus(answer);
    applyRoster();
}

}  // namespace pennant
