/*
 * Walks the user through the draft order one slot at a time, keeping the pick of each slot in
 * chosen_ and the current slot in position_. A tap on a card stores the pick and starts the exit
 * animation; events on the timelines then fill the roster cell, move position_ on and bring in the
 * next pair. The arrows, reset and auto draft change position_ directly instead. A tap on a card
 * in the last slot, or an auto draft, leads to the question whether to save, and the server's
 * answer to that save closes the popup and hands chosen_ to onSaved_.
 */
#include "screens/live/popups/TutorialStarterPackPopup.h"

#include "api/LiveGameApi.h"
#include "base/Random.h"
#include "layouts/live/starter_draft.h"
#include "screens/live/cards/FrontPlayerCardController.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "services/Texts.h"
#include "shell/LiveTutorialController.h"
#include "stage/DefaultTimeline.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

namespace Front = FrontPlayerCardController;

namespace Cell = layouts::live_tutorial_03_slot_2;

// Positions count from 0 in draft order. At this one a tap on a card asks to save instead of
// moving on.
constexpr int kLastPosition = kLiveSlotCount - 1;
constexpr TextId kPickFirst = liveText(27, 0);
constexpr TextId kConfirmRoster = liveText(27, 1);

View frontIn(View holder) {
    return holder.child(0, 0);
}

/// The starters share one caption, and so do the relievers.
int captionOf(int position) {
    // Positions 0 and 1 give caption 0, positions 2 to 4 give caption 2, and from 5 on each
    // position is its own caption.
    constexpr int kFirstReliever = 2;
    constexpr int kFirstBatter = 5;
    if (position >= kFirstBatter) return position;
    return position >= kFirstReliever ? kFirstReliever : 0;
}

}  // namespace

TutorialStarterPackPopup* TutorialStarterPackPopup::create(StarterPack pack, SavedHandler onSaved) {
    return openPopup<TutorialStarterPackPopup>(std::move(pack), std::move(onSaved));
}

TutorialStarterPackPopup::TutorialStarterPackPopup(StarterPack pack, SavedHandler onSaved)
    : LivePopup("server/ccbi/Live/Popup/Tutorial/Tutorial_3.ccbi"),
      pack_(std::move(pack)),
      onSaved_(std::move(onSaved)) {}

void TutorialStarterPackPopup::declareBindings(Bindings& bind) {
    // The names in the layout are a prefix plus a suffix, such as pCcbiFirstPlayerBtnNode. The
    // index moves on in the third binding, so that line has to stay last in the loop.
    for (int side = 0; const std::string name : {"pCcbiFirstPlayer", "pCcbiSecondPlayer"}) {
        bind.member(name + "BtnNode", sides_[side].buttonNode);
        bind.member(name + "AnimNode", sides_[side].highlight);
        bind.member(name + "CardNode", sides_[side++].holder);
    }
    bind.member("pCcbiMyRosterNode", panel_);
    bind.member("pCcbiMyRosterGrid", rosterGrid_);
    bind.member("pCcbiBtnLeft", leftButton_);
    bind.member("pCcbiBtnRight", rightButton_);
    bind.member("pCcbiPositionNode", captionNode_);
    bind.member("pCcbiPositionSwitch", captionSwitch_);

    bind.button("onClickedPlayer", &TutorialStarterPackPopup::onClickedPlayer);
    bind.button("onClickedLeft", [this] { setPlayer(std::max(position_ - 1, 0)); });
    bind.button("onClickedRight", &TutorialStarterPackPopup::onClickedRight);
    bind.button("onClickedReset", &TutorialStarterPackPopup::onClickedReset);
    bind.button("onClickedAutoDraft", &TutorialStarterPackPopup::onClickedAutoDraft);
    bind.button("onClickedMyRoster", [this] {
        panelOpen_ = !panelOpen_;
        panel_.play(panelOpen_ ? "in" : "out");
    });

    bind.timeline("ccbCardOut", &TutorialStarterPackPopup::onCardOut);
    bind.timeline("ccbPositionOut", [this] { captionNode_.play("out"); });
    // Counts on onCardOut having moved position_ on before this event; otherwise the pair just
    // decided would come in again.
    bind.timeline("ccbEndCardOut", [this] {
        applyPlayerCard();
        applyToggles();
        animCandidatesIn();
        captionNode_.play("in_01");
    });
    bind.timeline("ccbMyRosterSlotOnEnd", [this] {
        // A pick in the last slot is left alone here, since askToSave has already started the "in"
        // animation of its cell.
        if (chosen_[slot()] == 0 || position_ < kLastPosition) applyRosterCell("replay");
    });
    bind.timeline("ccbMyRosterFinishedAnim", [this] { applyRosterCell("replay"); });
    bind.timeline("ccbCardReplayAni", [this](View holder) {
        // Ends the block set in onOpened and onClickedPlayer, so the timeline of an incoming card
        // must send this event before the user can tap again.
        block_.lift();
        Front::animGradeBackGround(frontIn(holder), LiveCardType::Big);
    });
}

void TutorialStarterPackPopup::setUp() {
    // The tag is the index into sides_, and onClickedPlayer reads it back to learn which card was
    // tapped.
    for (int side = 0; side < std::ssize(sides_); ++side) sides_[side].buttonNode.at(0).setTag(side);
    // A reset also serves as the first fill: it empties the picks and draws slot 0.
    onClickedReset();
}

void TutorialStarterPackPopup::onOpened() {
    block_.block();
    root().play("in");
    panel_.play("in_0");
    captionNode_.play("in_00");
    animCandidatesIn();
}

// Gives an empty set when the slot has fewer candidates than `side` asks for, and also when the
// card is known but its player data is not. Callers therefore need to test just livePlayer.
LivePlayerSet TutorialStarterPackPopup::candidate(int side) const {
    const std::vector<std::int64_t>& ids = pack_.candidates[slot()];
    const LivePlayerSet set =
        side < std::ssize(ids) ? pack_.cards.getLivePlayerSetByPlayerId(ids[side]) : LivePlayerSet();
    return set.kdxPlayer ? set : LivePlayerSet();
}

void TutorialStarterPackPopup::applyPlayerCard() {
    captionSwitch_.select(captionOf(position_));
    leftButton_.setVisible(position_ > 0);
    rightButton_.setVisible(position_ < kLastPosition);
    for (int index = 0; const Side& side : sides_) {
        const LivePlayerSet set = candidate(index++);
        side.buttonNode.setVisible(set.livePlayer != nullptr);
        side.holder.setVisible(set.livePlayer != nullptr);
        Front::setFrontPlayerCard(frontIn(side.holder), set, LiveCardType::Big);
    }
}

void TutorialStarterPackPopup::animCandidatesIn() {
    for (const Side& side : sides_) {
        side.buttonNode.play("in");
        side.holder.play("tuto_in_01");
        Front::runAnim(frontIn(side.holder), "in");
    }
}

// Derives both toggles from chosen_ rather than from the tap, so the marks are also right after
// moving back to a slot decided earlier, after a reset or after an auto draft.
void TutorialStarterPackPopup::applyToggles() {
    for (int index = 0; const Side& side : sides_) {
        const auto card = candidate(index++).livePlayer;
        const bool isChosen = card && card->playerId == chosen_[slot()];
        if (auto* toggle = side.buttonNode.at(0).as<QorExtToggleButton>()) toggle->setOn(isChosen);
        side.highlight.play(isChosen ? "replay" : kDefaultTimeline);
    }
}

void TutorialStarterPackPopup::applyRosterCell(const char* timeline) {
    // Cells are added as the draft reaches them. With three cells and position_ 3, one pass adds
    // cell 3; going back to an earlier slot adds none.
    for (int next = rosterGrid_.childCount(); next <= position_; ++next) {
        const View cell = addRow(rosterGrid_, "server/ccbi/Live/Popup/Tutorial/live_tutorial_03_slot_2.ccbi");
        cell.label(Cell::kSlotName).setText(liveSlotInDraftOrder(next).caption);
    }
    refreshList(rosterGrid_);
    // Puts each cell to rest first, so that a cell animated for an earlier slot does not keep
    // playing beside the current one.
    for (const View& cell : rosterGrid_.children()) cell.play(kDefaultTimeline);

    const View cell = rosterGrid_.at(position_).play(timeline);
    // With no pick in the slot the lookup has to find no player; the photo is then hidden and the
    // name emptied, which is how a withdrawn pick disappears from the cell.
    const auto player = pack_.cards.getLivePlayerSetByPlayerId(chosen_[slot()]).kdxPlayer;
    cell.child(Cell::kPhoto).setVisible(player != nullptr);
    cell.label(Cell::kName).setText(player ? player->personLastName : "");
    if (player) LivePlayerCardController::setSimplePlayerImage(cell.child(Cell::kPhoto), player->imgPath);
}

void TutorialStarterPackPopup::setPlayer(int position) {
    // Has to come first, because the three calls below find their slot through position_. The
    // range is not checked here; callers pass 0 to kLastPosition.
    position_ = position;
    applyPlayerCard();
    applyRosterCell("replay");
    applyToggles();
}

void TutorialStarterPackPopup::onClickedPlayer(Node* sender) {
    pickedSide_ = sender->tag();
    const auto card = candidate(pickedSide_).livePlayer;
    if (!card) return;
    // Stored at once, while position_ stays on this slot until onCardOut runs.
    chosen_[slot()] = card->playerId;
    applyToggles();
    if (position_ == kLastPosition) return askToSave();

    // Keeps taps out while the cards leave, since position_ still points at the slot just decided.
    block_.block();
    // With two sides, 1 minus the index is the other one: 0 gives 1 and 1 gives 0.
    const Side& other = sides_[1 - pickedSide_];
    sides_[pickedSide_].holder.play("tuto_out_01");
    other.holder.play("tuto_out_02");
    other.buttonNode.play("no_select");
    Front::runAnim(frontIn(other.holder), "tuto_out_02");
}

void TutorialStarterPackPopup::onCardOut() {
    Front::runAnim(frontIn(sides_[pickedSide_].holder), "tuto_out_01");
    sides_[pickedSide_].buttonNode.play("select");
    // The cell must be filled before position_ moves. A pick at position 3 goes into cell 3, and
    // only then does the draft stand at 4.
    applyRosterCell("in");
    position_ = std::min(position_ + 1, kLastPosition);
}

void TutorialStarterPackPopup::onClickedRight() {
    // Moving right needs a pick in the current slot, so the draft cannot skip one this way; moving
    // left has no such condition.
    if (chosen_[slot()] > 0) return setPlayer(std::min(position_ + 1, kLastPosition));
    LiveOKPopup::create(text(kPickFirst));
}

void TutorialStarterPackPopup::onClickedReset() {
    // 0 stands for no pick, and applyToggles, onClickedRight and the roster cells depend on that.
    for (const LiveSlot& each : kLiveSlots) chosen_[each.tag] = 0;
    rosterGrid_.removeAllChildren();
    setPlayer(0);
}

void TutorialStarterPackPopup::onClickedAutoDraft() {
    // Starts at the current slot and replaces its pick and all later ones, while earlier picks
    // stay. Started at position 5, it leaves 0 to 4 untouched. The loop moves position_ itself,
    // because slot() and applyRosterCell work from it, and so ends on the last slot.
    for (int position = position_; position <= kLastPosition; ++position) {
        position_ = position;
        const std::vector<std::int64_t>& ids = pack_.candidates[slot()];
        const std::int64_t pick = ids.empty() ? 0 : Random::shared().pick(ids);
        // A slot without candidates draws 0 and keeps what it had.
        if (pick > 0) chosen_[slot()] = pick;
        applyRosterCell("in");
    }
    applyPlayerCard();
    applyToggles();
    LiveTutorialController::trackStep("clickAutoDraft");
    askToSave();
}

void TutorialStarterPackPopup::askToSave() {
    applyRosterCell("in");
    const auto requestSaveStarterPack = [this] {
        LiveGameApi::saveStarterPack(chosen_, {this, &TutorialStarterPackPopup::processSaveStarterPack});
    };
    // Declining takes back the pick of the last slot alone, where both callers leave position_.
    // The other picks remain, and the user can choose again or go back.
    const auto notPrepareConfirm = [this] {
        chosen_[slot()] = 0;
        setPlayer(position_);
    };
    LiveYesNoPopup::create(text(kConfirmRoster), {this, requestSaveStarterPack}, {this, notPrepareConfirm});
}

void TutorialStarterPackPopup::processSaveStarterPack(const JSONNode&) {
    LiveTutorialController::setLiveRosterStatus(true);
    closePopup();
    onSaved_(chosen_);
}

}  // namespace pennant
