#pragma once

#include <vector>

#include "model/Player.h"
#include "shell/Popup.h"

namespace pennant {

/// Announces a player who has just joined the club: as a franchise player if he is one.
/// `fromScouting` offers the way to the roster and lets the scouting tutorial go on.
Popup* openScoutResultPopup(const Player& player, bool fromScouting);

/// What both announcements share: the player, OK, and the link to the roster.
class ScoutResultPopup : public Popup {
protected:
    ScoutResultPopup(std::string layoutPath, Player player);
    void declareBindings(Bindings& bind) override;

    Player player_;
    View name_;
    View link_;
};

/// The new player's card makes its entrance.
class SuccessScoutPlayerPopup : public ScoutResultPopup {
public:
    SuccessScoutPlayerPopup(Player player, bool fromScouting);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    bool fromScouting_;
    View card_;
    View gradeSwitch_;
};

/// A franchise player is back: seven of his cards fan out.
class ScoutFranchisePlayerPopup : public ScoutResultPopup {
public:
    explicit ScoutFranchisePlayerPopup(Player player);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;
    void celebrate();
    /// "5" or "1-4", as the timelines' names end.
    const char* starRange() const;

    std::vector<View> cards_;
};

}  // namespace pennant
