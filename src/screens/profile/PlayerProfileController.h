#pragma once

#include <string>

#include "model/TeamPlayer.h"
#include "screens/profile/PlayerProfileType.h"
#include "widget/View.h"

/// Fills a `<PlayerProfile>`, the big card at the top of every profile. The setters take its root.
namespace pennant::PlayerProfileController {

/// The whole card, without a growth mark. `clubCode` is the club whose screen shows it.
void showPlayer(View profile, const TeamPlayer& player, PlayerProfileType type, const std::string& clubCode);

/// Photo, grade, position, name and hands.
void setPlayerProfile(View profile, const TeamPlayer& player);
void setTeamCode(View profile, const std::string& playerClubCode, const std::string& clubCode);
/// Red once his contract has run out.
void setOverall(View profile, const TeamPlayer& player, PlayerProfileType type);
void setVisibleOverall(View profile, bool visible);
void setPotentialOverall(View profile, const TeamPlayer& player, PlayerProfileType type);
void setPotentialOverall(View profile, int value);
void setFeeling(View profile, const std::string& feeling, PlayerProfileType type);
void setCondition(View profile, const std::string& condition, PlayerProfileType type);
void setFailContract(View profile, bool shown);
/// `GrowthKind::Unknown` shows no mark.
void setGrowth(View profile, GrowthKind growth);

/// His stars in the franchise list that a profile of this type reads; 0 where it reads none.
int getFranchiseStarForProfile(int playerId, PlayerProfileType type);
/// The stars on his card: only a platinum player has any, and a league opponent brings his own count.
int shownFranchiseStars(const TeamPlayer& player, PlayerProfileType type);
void setFranchiseEffect(View profile, int stars);
void setFranchiseStar(View profile, int stars);
void animFranchiseEffect(View profile, int stars);
/// Plays the stars from the last to the first, `step` seconds apart. `done` comes when the first to play has
/// ended, or at once without stars.
void animFranchiseStar(View profile, const std::string& timeline, float step, Callback<> done = {});

/// Shows his skills in the two boxes of a `<ProfileAbilities>`; only a platinum player has the second slot.
void applySkill(View firstBox, View secondBox, const TeamPlayer& player);

}  // namespace pennant::PlayerProfileController
