#pragma once

#include <optional>

#include "player/PlayerChange.h"
#include "screens/roster/LineUpCards.h"
#include "screens/roster/SavingScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// A club's line-up on the field and its pitching staff. The user's own can be changed; another club's is only shown.
class RosterScene : public SavingScene {
public:
    /// The tag of the sender of `onClickedMode`.
    enum Mode { kChangeMode, kViewMode };
    /// The two cards that the tutorial exchanges.
    enum TutorialSlot { kRightField = 5, kLeftField = 7 };

    void onClickedBack() override;
    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;

    // The tutorial's overlay drives the screen through these, and moves the cards that it lights with `CardMotion`.

    void onClickedMode(Node* sender);
    /// The cards hop, and a tap on two of them exchanges their players.
    void enterChangeMode();
    /// The sender is a card or its button.
    void onClickedPlayerCard(Node* sender);
    /// What the profile has changed, or the end of an exchange's animation.
    void completed(const PlayerChange& change);
    /// Exchanges the players of two slots.
    void changeStartingPlayerInfo(int first, int second);
    void requestModifyRoster();

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    bool isOwnClub() const;
    void setRosterType(RosterView view);
    void drawCards();
    void showDesignatedHitter(bool shown);
    void applyOverallPlayerCategory();
    void refreshLineUp(const JSONNode& answer);

    void openProfile(int slot);
    void pickCard(int slot);
    void clearSelection();
    void finishExchange();

    void leaveChangeMode();
    void playModeTimeline(const char* phase);
    void setBarsVisible(bool visible);
    void ccbStartChangeModeAnimCallback();
    void ccbFinishedChangeModeAnimCallback();

    void onClickedAutoRoster();
    void processAutoRoster(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);
    void saveWithOneRetry();
    void sendLineUp();
    void processRoster(const JSONNode& answer);

    void ccbOpenAnimCallback();
    void openTutorial();
    void finishedRosterTutorial();

    RosterController lineUp_;
    LineUpCards cards_{lineUp_};
    RosterView view_ = RosterView::Field;
    Mode mode_ = kViewMode;
    std::optional<int> selectedSlot_;
    std::optional<int> targetSlot_;
    bool dhIntroPending_ = false;
    TouchBlock block_;

    View dhText_, pitcherDhMark_, dhShadow_, rosterSwitch_, overallSwitch_, modeSwitch_, viewButtons_, autoButton_;
    View fielders_, pitchers_, teamSpirit_, otherClub_, bar_;
};

}  // namespace pennant
