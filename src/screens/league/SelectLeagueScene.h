/*
 * Declares the scene that shows the controller's decisions as cards and turns a touch into a
 * league.
 */
#pragma once

#include "screens/league/SelectLeagueController.h"
#include "shell/CommonScene.h"

namespace pennant {

/// The choice of a league grade before each season.
class SelectLeagueScene : public CommonScene {
private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void showCard(int grade, const LeagueCardLook& look);
    void ccbEndClearCallback();
    void ccbEndOpenCallback();
    void onClickedLeague(Node* button);
    void processSelectLeague(const JSONNode& answer);
    bool processError(const std::string& code, const JSONNode& params);

    // Needed beyond setUp: the end of the clear timeline still looks up whether the grade is
    // playable.
    LeagueGradeList grades_;
    SelectLeagueController controller_;
    /// By grade.
    std::map<int, View> cards_;
};

}  // namespace pennant
