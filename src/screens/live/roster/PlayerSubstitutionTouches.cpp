/*
 * Turns the touches of one finger at a time into taps, long presses and drags. onTouchBegan()
 * finds what was hit and starts a timer: if it runs out, a candidate is lifted into a drag and a
 * roster card opens the grade popup, while an earlier release flips the card. A gesture ends
 * through endGesture(), which hands back its state so that the caller can finish a drag with
 * drop() or finishedTouch().
 */
#include <utility>

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/roster/PlayerSubstitutionGradePopup.h"
#include "screens/live/roster/PlayerSubstitutionPopup.h"
#include "stage/Actions.h"
#include "widget/TouchReach.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

enum DropAreaCase { kAtRest = 1, kUnderCard = 2 };

constexpr float kLongPressSeconds = 0.15f;
constexpr float kDropSeconds = 0.1f;
constexpr const char* kLongPressTimer = "longPress";

}  // namespace

bool PlayerSubstitutionPopup::onTouchBegan(const Touch& touch) {
    // A second finger, or a touch while the carousel turns, is still claimed but starts nothing.
    if (touchId_ || carousel_->isMoving()) return true;
    for (Node* cell : grid_->children()) {
        const std::optional<int> entry = grid_->entryOf(cell);
        if (!entry || !cell->containsWorldPoint(touch.location) || !isWithinReach(*cell, touch.location)) continue;
        touchId_ = touch.id;
        touchState_ = TouchState::CandidatePressed;
        // The card's id is kept rather than its entry, since entries change whenever the list is
        // rebuilt or sorted.
        pressedCardId_ = draft_.candidates.at(*entry).card->playerId;
        // The timer keeps the point of the press, because moves are not followed until the drag
        // has begun.
        after(
            kLongPressSeconds, [this, point = touch.location] { longPress(point); }, kLongPressTimer);
        return true;
    }
    if (cursor_.node()->containsWorldPoint(touch.location) && !carousel_->isDragging()) {
        touchId_ = touch.id;
        touchState_ = TouchState::RosterCardPressed;
        cursor_.show();
        after(
            kLongPressSeconds, [this] { myRosterLongPress(); }, kLongPressTimer);
    }
    return true;
}

void PlayerSubstitutionPopup::longPress(Vec2 point) {
    touchState_ = TouchState::Dragging;
    // Takes the finger away from the list, which could otherwise scroll along with the dragged
    // card.
    scroll_->setScrollTouch(std::nullopt);
    applyPlayerCard(draggedCard_, pressedCardId_);
    Cards::focusing(draggedCard_.show(), true);
    candidateCell(pressedCardId_).hide();
    dragTo(point);
}

void PlayerSubstitutionPopup::myRosterLongPress() {
    const auto player = draft_.roster.getLivePlayerSetByIndex(draft_.slot).kdxPlayer;
    if (!player || carousel_->isMoving()) return;
    // Ended before the popup opens, so the later release matches no touchId_ and does not flip the
    // card.
    endGesture();
    // The finger is still down, and must not turn the carousel behind the popup.
    carousel_->setTouchEnabled(false);
    const PlayerSubstitutionGradePopup::ChoiceHandler onChosen{this,
                                                               &PlayerSubstitutionPopup::selectedSubstitutionPayerCard};
    openPopup<PlayerSubstitutionGradePopup>(draft_.collection, player->kdxPlayerId, onChosen)
        ->setCloseCallback({this, [this] { carousel_->setTouchEnabled(true); }});
}

void PlayerSubstitutionPopup::onTouchMoved(const Touch& touch) {
    if (touchId_ != touch.id || touchState_ != TouchState::Dragging) return;
    carousel_->isMoving() ? onTouchCancelled(touch) : dragTo(touch.location);
}

void PlayerSubstitutionPopup::dragTo(Vec2 point) {
    const bool isOverSlot = dropArea_.node()->containsWorldPoint(point);
    dropArea_.select(isOverSlot ? kUnderCard : kAtRest);
    Cards::focusing(rosterCard(draft_.slot), isOverSlot);
    draggedCard_.setPosition(root().node()->toLocal(point));
}

void PlayerSubstitutionPopup::onTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id) return;
    // This clears touchId_ and touchState_, so the branches below have to use the returned state.
    const TouchState state = endGesture();
    if (state == TouchState::Dragging) {
        dropArea_.node()->containsWorldPoint(touch.location) && !carousel_->isMoving() ? drop() : finishedTouch();
    } else if (state == TouchState::CandidatePressed && !carousel_->isMoving()) {
        // The id is captured by value, because another card may be pressed before the stats
        // arrive.
        checkRequestPlayerStats(pressedCardId_, {this, [this, cardId = pressedCardId_] { flipCandidate(cardId); }});
    } else if (state == TouchState::RosterCardPressed && !carousel_->isDragging()) {
        Cards::flip(rosterCard(draft_.slot));
    }
}

void PlayerSubstitutionPopup::onTouchCancelled(const Touch& touch) {
    // The id is compared first, so a cancelled second finger does not end the gesture of the
    // first.
    if (touchId_ == touch.id && endGesture() == TouchState::Dragging) finishedTouch();
}

PlayerSubstitutionPopup::TouchState PlayerSubstitutionPopup::endGesture() {
    cancelTimer(kLongPressTimer);
    touchId_.reset();
    cursor_.hide();
    return std::exchange(touchState_, TouchState::Idle);
}

void PlayerSubstitutionPopup::drop() {
    block_.block();
    const Vec2 target = root().node()->toLocal(dropArea_.node()->worldPosition());
    draggedCard_.runAction(actions::eased(Ease::Out, actions::moveTo(kDropSeconds, target)));
    // Waits 0.2 seconds, twice the 0.1 of the flight. The looks of the drag are undone before the
    // swap, so the hidden cell is visible again when the grid is refilled.
    after(2 * kDropSeconds, [this] {
        finishedTouch();
        substitutionPlayerCard(pressedCardId_);
        block_.lift();
    });
}

void PlayerSubstitutionPopup::finishedTouch() {
    draggedCard_.hide();
    for (const View& cell : View(grid_).children()) cell.show();
    dropArea_.select(kAtRest);
    Cards::focusing(rosterCard(draft_.slot), false);
}

}  // namespace pennant
