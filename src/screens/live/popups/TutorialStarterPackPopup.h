#pragma once

#include <array>

#include "screens/live/model/StarterPack.h"
#include "shell/LivePopup.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The draft of a first Live roster: one of two cards for each slot. Only saving closes it.
class TutorialStarterPackPopup : public LivePopup {
public:
    using SavedHandler = Callback<void(const LiveLineUp& picks)>;

    static TutorialStarterPackPopup* create(StarterPack pack, SavedHandler onSaved);
    TutorialStarterPackPopup(StarterPack pack, SavedHandler onSaved);

    void onBackKey() override {}

private:
    /// The nodes of one of the two candidates.
    struct Side {
        View buttonNode;
        View highlight;
        View holder;
    };

    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    PositionTag slot() const { return liveSlotInDraftOrder(position_).tag; }
    /// Without a card when the pack has no such candidate.
    LivePlayerSet candidate(int side) const;

    void applyPlayerCard();
    void animCandidatesIn();
    void applyToggles();
    /// Shows the pick of the current slot in its cell, which plays `timeline` while the others rest.
    void applyRosterCell(const char* timeline);
    void setPlayer(int position);

    void onClickedPlayer(Node* sender);
    void onCardOut();
    void onClickedRight();
    void onClickedReset();
    void onClickedAutoDraft();
    void askToSave();
    void processSaveStarterPack(const JSONNode& answer);

    StarterPack pack_;
    SavedHandler onSaved_;
    LiveLineUp chosen_;
    /// Counts through the draft order.
    int position_ = 0;
    int pickedSide_ = 0;
    bool panelOpen_ = false;
    TouchBlock block_;
    std::array<Side, 2> sides_;
    View panel_;
    View rosterGrid_;
    View leftButton_;
    View rightButton_;
    View captionNode_;
    View captionSwitch_;
};

}  // namespace pennant
