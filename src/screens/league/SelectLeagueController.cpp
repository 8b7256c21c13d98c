/*
 * Gives every grade's card its look in one walk from the highest grade down. What the walk has
 * stored in clearGrade and openedGrade decides the lower grades, so the order matters.
 */
#include "screens/league/SelectLeagueController.h"

namespace pennant {

SelectLeagueController::SelectLeagueController(const LeagueGradeList& grades, bool alreadyShown) {
    for (const int grade : kGrades) {
        const auto listed = grades.byGrade.find(grade);
        looks[grade] =
            listed == grades.byGrade.end() ? LeagueCardLook() : applyLeagueGrade(listed->second, alreadyShown);
    }
}

LeagueCardLook SelectLeagueController::applyLeagueGrade(const LeagueGrades& grade, bool alreadyShown) {
    using State = LeagueCardLook::State;
    if (grade.clear) {
        // A title below an opening grade is news even if it cannot be played again. With 40 newly
        // open and 30 and 20 cleared, 30 plays "clear" and 20 gets the plain trophy.
        const bool isNews = !alreadyShown && clearGrade == 0 && (grade.playable || openedGrade != 0);
        if (!isNews) return {State::Cleared, "trophy", grade.playable};
        clearGrade = grade.leagueGrade;
        return {State::Cleared, "clear"};
    }
    if (!grade.playable) return {};
    if (alreadyShown || !grade.isNew) {
        // Taking the clear card's place keeps the titles below it from being celebrated again.
        if (clearGrade == 0) clearGrade = grade.leagueGrade;
        return {.state = State::Playable, .enabled = true};
    }
    if (openedGrade == 0) openedGrade = grade.leagueGrade;
    return {.isOpening = true};
}

}  // namespace pennant
