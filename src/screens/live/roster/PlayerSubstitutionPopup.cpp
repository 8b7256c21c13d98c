/*
 * Runs the roster editor: it binds the layout's views, fills the carousel and the candidate grid
 * from a draft, and sends the edited line-up to the server. setUp() draws the slots and lists the
 * candidates for the one in front; after that a carousel turn, a filter click or a substitution
 * changes the draft first and then redraws what depends on it. Grid cells and draft_.candidates
 * share their indexes, so a change to that list has to be followed by a recycle or refill of the
 * grid. Edits stay in the draft until onClickedSubstitution() saves them; closing with the close
 * button saves nothing.
 */
#include "screens/live/roster/PlayerSubstitutionPopup.h"

#include "api/LiveGameApi.h"
#include "layouts/live/roster.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/roster/RosterViews.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/LiveTutorialController.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

namespace Page = layouts::PlayerSubstitutionPopup;

constexpr TextId kOverCostCap = liveText(100, 19);
constexpr LiveSoundId kCarouselSlide{208};

// Slots of neither pitching kind, apart from the designated hitter, get an empty case name.
std::string_view noticeFor(int slot) {
    constexpr std::string_view kStarters = "1", kRelievers = "2", kDesignatedHitter = "3";
    if (isReliefSlot(slot)) return kRelievers;
    if (isStarterSlot(slot)) return kStarters;
    return slot == kLiveDH ? kDesignatedHitter : "";
}

}  // namespace

PlayerSubstitutionPopup::PlayerSubstitutionPopup(RosterDraft draft, SavedHandler onSaved)
    : LivePopup("server/ccbi/Live/Popup/PlayerSubstitutionPopup.ccbi"),
      draft_(std::move(draft)),
      onSaved_(std::move(onSaved)) {}

void PlayerSubstitutionPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerCoverPageScroll", carousel_);
    bind.member("pCcbiSubstitutionPlayersScroll", scroll_);
    bind.member("pCcbiSubstitutionPlayersGrid", grid_);
    bind.member("pCcbiSubstitutionPlayerCard", draggedCard_);
    bind.member("pCcbiCurrentPlayerCardCursorNode", cursor_);
    bind.member("pCcbiCostFilterGrid", costFilter_);
    bind.member("pCcbiPositionLabel", positionLabel_);
    bind.member("pCcbiSubstitutionAreaSwitch", dropArea_);
    bind.member("pCcbiCostCompositeLabel", costLabel_);
    bind.member("pCcbiNoticeSwitch", noticeSwitch_);
    bind.member("pCcbiNoCandidatesNode", noCandidates_);
    bind.button("onClickedLeft", [this] { carousel_->requestPage(-1); });
    bind.button("onClickedRight", [this] { carousel_->requestPage(1); });
    bind.button("onClickedSubstitution", &PlayerSubstitutionPopup::onClickedSubstitution);
    bind.button("onClickedCostFilter", &PlayerSubstitutionPopup::applySubstitutionPlayerCardList);
    bind.button("onClickedClose", [this] { closePopup(); });
    // The cards have no buttons here: the popup reads the gestures itself.
    bind.button("onClickedPlayerCard", [] {});
    bind.timeline("ccbChildAniStart", [this] {
        for (const View& cell : View(grid_).children()) Cards::animFrontIn(cell);
    });
    bind.timeline("ccbEndAni", [this] { block_.lift(); });
}

void PlayerSubstitutionPopup::setUp() {
    // The code below uses these views without checking them, so a layout that lacks one closes the
    // popup before any callback is set.
    if (!carousel_ || !scroll_ || !grid_ || !cursor_ || !dropArea_) return closePopup();
    for (const LiveSlot& slot : kLiveSlots) {
        View(carousel_).label(slot.tag, Page::kCaption).setText(slot.caption);
        applyRosterCard(slot.tag);
        // Players already in the line-up count as loaded, so turning a card of one of them later
        // sends no request. An empty slot adds nothing.
        if (const auto card = draft_.roster.getLivePlayerSetByIndex(slot.tag).livePlayer) {
            statsLoaded_.insert(card->kdxPlayerId);
        }
    }
    carousel_->setStartMoveCallback({this, &PlayerSubstitutionPopup::checkStartMove});
    carousel_->setCallback({this, &PlayerSubstitutionPopup::checkRosterCoverScroll});
    // The opacity is turned into a dimming strength: a page at 255 is dimmed by 0, one at 155 by
    // 100.
    carousel_->setOpacityCallbackO(
        {this, [](Node* page, int opacity) { Cards::setDimmed(View(page).child(Page::kCard), 255 - opacity); }});
    carousel_->Start(draft_.slot);
    applySlotInfo();
    applySubstitutionPlayerCardList();
}

void PlayerSubstitutionPopup::onOpened() {
    LiveUnitTutorialController::checkUnitTutorial(LiveTip::Substitution);
    // The block is set before the timeline is played and is lifted by the ccbEndAni callback, so
    // the animation has to keep that call.
    block_.block();
    root().play("in");
}

View PlayerSubstitutionPopup::rosterCard(int slot) const {
    return View(carousel_).child(slot, Page::kCard);
}

View PlayerSubstitutionPopup::candidateCell(std::int64_t cardId) {
    const SubstitutionPlayerInfo* candidate = draft_.findCandidate(cardId);
    // The distance from the start of the vector is the entry in the grid: the third candidate
    // gives 2. This holds only while the grid shows the current list.
    return candidate ? grid_->cellOf(static_cast<int>(candidate - draft_.candidates.data())) : nullptr;
}

// Reads the card from the draft's collection, so stats that checkRequestPlayerStats() has merged
// there appear the next time the card is drawn.
void PlayerSubstitutionPopup::applyPlayerCard(View card, std::int64_t cardId) const {
    const LivePlayerSet set = draft_.collection.getLivePlayerSetByPlayerId(cardId);
    Cards::setPlayerCard(card, set, LiveCardType::Middle);
    Cards::animFrontGradeBackGround(card, LiveCardType::Middle);
    Cards::setStatusForGame(card, draft_.roster.day, set);
}

void PlayerSubstitutionPopup::applyRosterCard(int slot) const {
    applyPlayerCard(rosterCard(slot), draft_.roster.cardIdAt(slot));
}

void PlayerSubstitutionPopup::applySlotInfo() {
    positionLabel_.setText(kLiveSlots.at(draft_.slot).caption);
    noticeSwitch_.select(noticeFor(draft_.slot));
    applyMyRosterCost(costLabel_, draft_.roster);
}

// With every cost chosen the filter is as good as off, and is shown so.
std::set<int> PlayerSubstitutionPopup::readCostFilter() {
    std::set<int> costs;
    std::vector<QorExtToggleButton*> chosen;
    for (const View& button : costFilter_.children()) {
        auto* toggle = button.as<QorExtToggleButton>();
        if (!toggle || !toggle->isOn()) continue;
        costs.insert(button.tag());
        chosen.push_back(toggle);
    }
    // With four buttons, three switched on return their three costs. The fourth makes the counts
    // equal, so all are switched off and the empty set is returned, which listCandidates() takes
    // as no filter.
    if (std::ssize(chosen) < costFilter_.childCount()) return costs;
    for (QorExtToggleButton* toggle : chosen) toggle->setOn(false);
    return {};
}

// Builds the list anew, which also turns the candidates back to their fronts, since showsFront
// starts as true.
void PlayerSubstitutionPopup::applySubstitutionPlayerCardList() {
    draft_.listCandidates(readCostFilter());
    showCandidates();
}

void PlayerSubstitutionPopup::showCandidates() {
    const auto makeCell = [this] { return load(Cards::getPlayerCardPathByCardType(LiveCardType::Middle)).node(); };
    const auto fill = [this](Node* cell, int index) {
        const SubstitutionPlayerInfo& candidate = draft_.candidates.at(index);
        applyPlayerCard(cell, candidate.card->playerId);
        // Cells are reused for other entries, so the side to show comes from the candidate and not
        // from what the cell showed before.
        Cards::showFace(cell, candidate.showsFront);
    };
    grid_->recycle(static_cast<int>(draft_.candidates.size()), {this, makeCell}, {this, fill});
    noCandidates_.setVisible(draft_.candidates.empty());
}

void PlayerSubstitutionPopup::setFilterEnabled(bool enabled) {
    for (const View& button : costFilter_.children()) button.setTouchEnabled(enabled);
}

void PlayerSubstitutionPopup::checkStartMove() {
    // The list still belongs to the slot that is being left, so the filter rests during the turn.
    // checkRosterCoverScroll() enables it again.
    setFilterEnabled(false);
    if (carousel_->isDragging()) playSound(kCarouselSlide);
}

void PlayerSubstitutionPopup::checkRosterCoverScroll(int page) {
    // Has to be asked before the slot is overwritten, or the page would be compared with itself
    // and the list would always be kept. A turn from one starter slot to another keeps the list
    // and its flipped cards; a turn from a starter to a reliever rebuilds it.
    const bool keepsList = draft_.sharesCandidatesWith(page);
    draft_.slot = page;
    if (!keepsList) applySubstitutionPlayerCardList();
    applySlotInfo();
    setFilterEnabled(true);
}

// Runs `then` at once when the card is not in the collection or its player's stats are loaded,
// otherwise after the answer has been merged. Loading is remembered by player, so a second card of
// the same player sends no new request.
void PlayerSubstitutionPopup::checkRequestPlayerStats(std::int64_t cardId, Callback<> then) {
    const auto card = draft_.collection.getLivePlayerPtrByPlayerId(cardId);
    if (!card || statsLoaded_.contains(card->kdxPlayerId)) return then();
    const auto processRankInfo = [this, card, then](const JSONNode& answer) {
        draft_.collection.mergeStats(LiveStats(answer), card->personId);
        statsLoaded_.insert(card->kdxPlayerId);
        then();
    };
    LiveGameApi::getRankInfo(card->kdxPlayerId, {this, processRankInfo});
}

void PlayerSubstitutionPopup::flipCandidate(std::int64_t cardId) {
    const View cell = candidateCell(cardId);
    // The stats may arrive after the list was rebuilt, when the card has no cell any more. A flip
    // that is under way is left to finish.
    if (!cell || Cards::isFlipping(cell)) return;
    // Stores the side the card is turning to, so a refilled cell comes back with it. The card is
    // then redrawn before the turn, to put the merged stats on it.
    draft_.findCandidate(cardId)->showsFront = !Cards::getFront(cell);
    applyPlayerCard(cell, cardId);
    Cards::flip(cell);
}

void PlayerSubstitutionPopup::substitutionPlayerCard(std::int64_t cardId) {
    // With 12 cards on offer, one goes and one returns, so 12 remain and a refill is enough; with
    // nobody returning 11 remain.
    const std::size_t offered = draft_.candidates.size();
    draft_.substitute(cardId);
    // Refilling keeps the list where it was scrolled to; only an empty slot, which gives nobody back, shortens it.
    draft_.candidates.size() == offered ? grid_->refill() : showCandidates();
    applySlotInfo();

    // The slot is captured by value, because another one may be in front when the stats arrive.
    const auto showCard = [this, slot = draft_.slot] {
        applyRosterCard(slot);
        if (!Cards::getFront(rosterCard(slot))) Cards::flip(rosterCard(slot));
    };
    // The card is drawn at once with what is known, then again when its stats are there.
    showCard();
    checkRequestPlayerStats(cardId, {this, showCard});
}

void PlayerSubstitutionPopup::selectedSubstitutionPayerCard(std::int64_t cardId) {
    // Choosing the card that is already in the slot changes nothing, so the card is not redrawn or
    // turned.
    if (cardId == draft_.roster.cardIdAt(draft_.slot)) return;
    draft_.place(cardId);
    applyRosterCard(draft_.slot);
    Cards::showFace(rosterCard(draft_.slot), true);
    applySlotInfo();
}

void PlayerSubstitutionPopup::onClickedSubstitution() {
    const auto processSubstitution = [this](const JSONNode& answer) {
        onSaved_(answer, draft_.roster);
        closePopup();
    };
    // The cap is checked before anything else, so a roster above it is not sent, and this button
    // does not close the popup even when nothing was changed. A cost equal to the cap passes.
    if (draft_.roster.getMyRosterCost() > draft_.roster.maxCost) {
        LiveOKPopup::create(text(kOverCostCap));
    } else if (draft_.isChanged()) {
        LiveGameApi::saveMyRoster(draft_.roster.lineUp, {this, processSubstitution});
    } else {
        closePopup();
    }
}

}  // namespace pennant
