/*
 * Holds small pieces for the scout screens: the squad count, the profile of a player on offer and
 * the vibration for high grades.
 */
#include "screens/scout/ScoutPresenters.h"

#include <fmt/format.h>

#include "player/PlayerCardController.h"
#include "screens/profile/PlayerProfilePopup.h"
#include "services/VibrationPlayerUtils.h"
#include "stage/layout/Bindings.h"

namespace pennant {

void SquadSize::declareBindings(Bindings& bind) {
    bind.member("pCcbiPlayerCountLabel1", count_);
    bind.member("pCcbiPlayerCountLabel2", limit_);
}

void SquadSize::show(int count, int limit) const {
    count_.setNumber(count);
    limit_.setText(fmt::format("/ {}", limit));
}

void showOfferedPlayerProfile(const Player& player) {
    // The popup gets an object of its own, so it doesn't depend on how long the caller's player
    // lives.
    openPopup<PlayerProfilePopup>(std::make_shared<TeamPlayer>(player), PROFILE_CANDIDATE, userClubCode());
}

void vibrateForGrade(const std::string& grade) {
    if (grade == "P" || grade == "G") VibrationPlayerUtils::getInstance()->play();
}

}  // namespace pennant
