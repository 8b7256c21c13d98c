/*
 * Fills the big profile card by writing a player's values into tagged children of the root view
 * that the caller passes in. The profile type decides which figures are read, whether mood and
 * condition appear, and where the franchise stars come from. showPlayer runs the setters for a
 * whole card, while the single setters let a caller refresh one part alone. Nothing is remembered
 * between calls, so a caller that changes the player or the type has to set the affected parts
 * again.
 */
#include "screens/profile/PlayerProfileController.h"

#include <algorithm>
#include <initializer_list>

#include "layouts/profile/components.h"
#include "model/Skill.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"

namespace pennant::PlayerProfileController {
namespace {

namespace Profile = layouts::PlayerProfile;

bool isOneOf(PlayerProfileType type, std::initializer_list<PlayerProfileType> types) {
    return std::ranges::count(types, type) > 0;
}

/// As opposed to the catalogue's.
bool showsClubFigures(PlayerProfileType type) {
    // Types left out of this list fall back to the catalogue's figures. setOverall and
    // getFranchiseStarForProfile each admit one more type on top of it, so a change here reaches
    // the overall, the potential and the stars.
    return isOneOf(
        type, {PROFILE_MY_ROSTER, PROFILE_LEAGUE_MY_TEAM, PROFILE_RENEWAL, PROFILE_OTHER_ROSTER, PROFILE_FA_MARKET});
}

/// Mood and condition only matter for somebody who is about to play.
std::string stateFor(PlayerProfileType type, const std::string& state) {
    return isOneOf(type, {PROFILE_RENEWAL, PROFILE_FA_MARKET, PROFILE_LEAGUE_RECORD, PROFILE_CANDIDATE}) ? "" : state;
}

// The empty picture goes on first, so a box that showed the former player's skill does not keep it
// when skill is null.
void showSkill(View box, const Skill* skill) {
    SkillComponent::applySkillImg(box, SkillComponent::kEmptySkillImage);
    if (skill) SkillComponent::applySkillImg(box, skill->imgPath);
}

}  // namespace

void showPlayer(View profile, const TeamPlayer& player, PlayerProfileType type, const std::string& clubCode) {
    setPlayerProfile(profile, player);
    setTeamCode(profile, player.teamCode, clubCode);
    setOverall(profile, player, type);
    setPotentialOverall(profile, player, type);
    setFeeling(profile, player.showFeeling, type);
    setCondition(profile, player.condition, type);
    setFailContract(profile, player.isOutOfContract());
    setGrowth(profile, GrowthKind::Unknown);
    // Counted once and used twice, so the effect and the star grid cannot disagree.
    const int stars = shownFranchiseStars(player, type);
    setFranchiseEffect(profile, stars);
    setFranchiseStar(profile, stars);
}

void setPlayerProfile(View profile, const TeamPlayer& player) {
    const std::string grade = PlayerController::gradeLetter(player.playerType);
    PlayerController::setPlayerImage(profile.child(Profile::kPhoto), player.imgPath);
    // One grade letter picks both the background and the name plate, so the two need children for
    // the same set of letters.
    profile.child(Profile::kBackground, 0).select(grade);
    profile.child(Profile::kNamePlate).select(grade);
    profile.label(Profile::kPosition).setText(PlayerController::MakeB123to123B(player.playerPos));
    profile.label(Profile::kNameLine, Profile::kName).setText(PlayerController::fullNameOf(player));
    profile.label(Profile::kNameLine, Profile::kYear).setText(PlayerController::getSubYear(player.peakYear));
    profile.child(Profile::kThrowHand).select(player.throwHand);
    profile.child(Profile::kBattingHand).select(player.battingHand);
}

void setTeamCode(View profile, const std::string& playerClubCode, const std::string& clubCode) {
    PlayerCardController::showClub(profile.child(Profile::kLogo), playerClubCode, clubCode);
}

void setOverall(View profile, const TeamPlayer& player, PlayerProfileType type) {
    // League records take the club's overall but still the catalogue's potential, since
    // setPotentialOverall does not make this exception.
    const bool isClubs = showsClubFigures(type) || type == PROFILE_LEAGUE_RECORD;
    PlayerCardController::showOverall(profile.label(Profile::kOverall),
                                      isClubs ? player.overall : player.catalogueOverall, player.isOutOfContract());
}

void setVisibleOverall(View profile, bool visible) {
    profile.label(Profile::kOverall).setVisible(visible);
}

void setPotentialOverall(View profile, const TeamPlayer& player, PlayerProfileType type) {
    setPotentialOverall(profile, showsClubFigures(type) ? player.potentialOverall : player.cataloguePotential);
}

void setPotentialOverall(View profile, int value) {
    profile.label(Profile::kPotential, 0).setNumber(value);
}

void setFeeling(View profile, const std::string& feeling, PlayerProfileType type) {
    profile.child(Profile::kFeeling).select(stateFor(type, feeling));
}

void setCondition(View profile, const std::string& condition, PlayerProfileType type) {
    profile.child(Profile::kCondition).select(stateFor(type, condition));
}

void setFailContract(View profile, bool shown) {
    profile.child(Profile::kFailContract).setVisible(shown);
}

void setGrowth(View profile, GrowthKind growth) {
    // Child 0 stands for no mark, so each real kind sits one place above its enum value: a kind
    // with value 2 selects child 3. The children must keep the order of GrowthKind.
    profile.child(Profile::kGrowth).select(growth == GrowthKind::Unknown ? 0 : static_cast<int>(growth) + 1);
}

int getFranchiseStarForProfile(int playerId, PlayerProfileType type) {
    if (!showsClubFigures(type) && type != PROFILE_CANDIDATE) return 0;
    // The flag is false only for another club's roster; the other types that get this far,
    // candidates included, pass true.
    return PlayerController::getFranchiseStar(playerId, type != PROFILE_OTHER_ROSTER);
}

int shownFranchiseStars(const TeamPlayer& player, PlayerProfileType type) {
    if (player.playerType != "P") return 0;
    // getFranchiseStarForProfile returns 0 for a league opponent, which is why his own fchiseBuff
    // is read instead.
    return type == PROFILE_LEAGUE_OTHER_TEAM ? player.fchiseBuff : getFranchiseStarForProfile(player.playerId, type);
}

void setFranchiseEffect(View profile, int stars) {
    profile.child(Profile::kFranchiseEffect).setVisible(stars >= 1);
    animFranchiseEffect(profile, stars);
}

void setFranchiseStar(View profile, int stars) {
    PlayerCardController::fillFranchiseStars(profile.child(Profile::kStarGrid), stars);
    PlayerCardController::animFranchiseStars(profile.child(Profile::kStarGrid), FranchiseStarAnimTag::Shown);
}

void animFranchiseEffect(View profile, int stars) {
    profile.child(Profile::kFranchiseEffect).play(PlayerCardController::getFranchiseEffectAnimName(stars));
}

void animFranchiseStar(View profile, const std::string& timeline, float step, Callback<> done) {
    const View grid = profile.child(Profile::kStarGrid);
    const int count = grid.childCount();
    // The last star waits one step and each one before it a step longer: with three stars and a
    // step of 0.1, star 3 starts after 0.1, star 2 after 0.2 and star 1 after 0.3. The first pass
    // takes the callback out of done, so the call after the loop has an effect only when there was
    // no star to hand it to.
    for (int star = count; star >= 1; --star)
        grid.child(star).playWith(timeline, {.delay = step * (count - star + 1), .done = done.take()});
    done();
}

void applySkill(View firstBox, View secondBox, const TeamPlayer& player) {
    showSkill(firstBox.setEnabled(true), player.skill1.get());
    // Only the enabling depends on the grade; the picture follows skill2 alone.
    showSkill(secondBox.setEnabled(player.playerType == "P"), player.skill2.get());
}

}  // namespace pennant::PlayerProfileController
