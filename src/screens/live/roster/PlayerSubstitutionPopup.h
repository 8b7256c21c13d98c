/*
 * Declares the popup, whose drawing and gestures work on one RosterDraft. A touch moves the state
 * from Idle to a press and, for a candidate that is held, on to a drag; a drop changes the draft,
 * and the apply and show methods redraw the views from it. The views come from declareBindings(),
 * so nothing may use them before that has run.
 */
#pragma once

#include <optional>
#include <set>

#include "screens/live/roster/RosterDraft.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorCoverPageScroll.h"
#include "widget/QorGridLayer.h"

namespace pennant {

/// Edits the Live roster: its slots turn on a carousel, and a candidate is dragged onto the one in front.
class PlayerSubstitutionPopup : public LivePopup {
public:
    using SavedHandler = Callback<void(const JSONNode& answer, const LiveRoster& saved)>;

    PlayerSubstitutionPopup(RosterDraft draft, SavedHandler onSaved);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    // CandidatePressed becomes Dragging when the finger stays down. RosterCardPressed never does:
    // it ends in a flip or in the grade popup.
    enum class TouchState { Idle, CandidatePressed, Dragging, RosterCardPressed };

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    View rosterCard(int slot) const;
    View candidateCell(std::int64_t cardId);
    void applyPlayerCard(View card, std::int64_t cardId) const;
    void applyRosterCard(int slot) const;
    void applySlotInfo();
    std::set<int> readCostFilter();
    void applySubstitutionPlayerCardList();
    void showCandidates();
    void setFilterEnabled(bool enabled);
    void checkStartMove();
    void checkRosterCoverScroll(int page);

    // `then` may run before this call returns, or only after the server's answer.
    void checkRequestPlayerStats(std::int64_t cardId, Callback<> then);
    void flipCandidate(std::int64_t cardId);
    void substitutionPlayerCard(std::int64_t cardId);
    void selectedSubstitutionPayerCard(std::int64_t cardId);
    void onClickedSubstitution();

    // The gestures, in PlayerSubstitutionTouches.cpp.
    void longPress(Vec2 point);
    void myRosterLongPress();
    void dragTo(Vec2 point);
    void drop();
    void finishedTouch();
    /// Returns the state in which the gesture was.
    TouchState endGesture();

    RosterDraft draft_;
    SavedHandler onSaved_;
    /// The players whose card backs can be shown without asking.
    std::set<std::int64_t> statsLoaded_;
    TouchState touchState_ = TouchState::Idle;
    // The finger that owns the gesture. While it is set, other fingers start nothing and their
    // moves and releases are ignored.
    std::optional<int> touchId_;
    // Outlives endGesture(), because drop() reads it after the touch is over.
    std::int64_t pressedCardId_ = 0;
    // Holds touches back during the opening animation and while a dropped card flies to its slot.
    TouchBlock block_;

    Ref<QorCoverPageScroll> carousel_;
    Ref<QorClippingScrollNode> scroll_;
    Ref<QorGridLayer> grid_;
    View draggedCard_;
    View cursor_;
    View costFilter_;
    View positionLabel_;
    View dropArea_;
    View costLabel_;
    View noticeSwitch_;
    View noCandidates_;
};

}  // namespace pennant
