/*
 * Declares the roster screen, whose drawing methods all work from the one roster_, while two flags
 * remember which side of the cards and which view of the matches is showing.
 */
#pragma once

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/roster/LiveRoster.h"
#include "shell/LiveCommonScene.h"

namespace pennant {

/// The fourteen cards that earn points, their cost, and today's games.
class LiveRosterScene : public LiveCommonScene {
public:
    using LiveCommonScene::LiveCommonScene;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    View cardAt(int slot) const;
    void applyRoster();
    void applySchedule();
    void openSlots(int first, int last);
    void onClickedSchedule();
    void onClickedLastLP();
    void onClickedPlayerCard(Node* sender);
    void openCardPopup(int slot);
    void openSubstitution(int slot, const LivePlayerListSet& substitutes);
    void refreshRosterBySubstitution(const JSONNode& answer, const LiveRoster& saved);
    void processRoster(const JSONNode& answer);

    // Replaced whole, never patched slot by slot; only stats for a card's back are merged into it.
    LiveRoster roster_;
    Ref<LivePlayerCardController> cards_ = make<LivePlayerCardController>();
    // Starts true to agree with applySchedule, which first draws the cells with setSchdule.
    bool showsScores_ = true;
    // Survives a change of roster_, so redrawn cards keep their side.
    bool showsBacks_ = false;
    View rosterParent_;
    View slots_;
    View scheduleGrid_;
    View scheduleNode_;
    View noGameNode_;
    View lastLpButton_;
    View costLabel_;
};

}  // namespace pennant
