/*
 * Shows the switch case named after the group, and hands the tag of the pressed grade button to
 * the callback before closing itself.
 */
#include "screens/ladder/LeaderBoardPopup.h"

namespace pennant {

LeaderBoardPopup::LeaderBoardPopup(std::string groupCode, Callback<void(int)> onGrade)
    : Popup("server/ccbi/ui_ladder/ui_leaderboard_pop.ccbi"),
      groupCode_(std::move(groupCode)),
      onGrade_(std::move(onGrade)) {}

void LeaderBoardPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiLadderBoardSwitch", groupSwitch_);
    bind.button("onClickedGradeBtn", [this](Node* button) {
        onGrade_(button->tag());
        closePopup();
    });
}

}  // namespace pennant
