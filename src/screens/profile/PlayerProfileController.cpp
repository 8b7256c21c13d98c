#include "screens/profile/PlayerProfileController.h"

#include <algorithm>
#include <initializer_list>

#include "model/Skill.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"

namespace pennant::PlayerProfileController {
namespace {

enum ProfileTag {
    kPhoto = 2,
    kBackground = 3,
    kNamePlate = 4,
    kPotential = 5,
    kPosition = 6,
    kOverall = 7,
    kNameLine = 8,
    kThrowHand = 9,
    kBattingHand = 10,
    kFeeling = 11,
    kGrowth = 12,
    kFailContract = 13,
    kCondition = 14,
    kLogo = 15,
    kFranchiseEffect = 16,
    kStarGrid = 17,
};
enum NameTag { kYear = 0, kName = 8 };

bool isOneOf(PlayerProfileType type, std::initializer_list<PlayerProfileType> types) {
    return std::ranges::count(types, type) > 0;
}

/// As opposed to the catalogue's.
bool showsClubFigures(PlayerProfileType type) {
    return isOneOf(
        type, {PROFILE_MY_ROSTER, PROFILE_LEAGUE_MY_TEAM, PROFILE_RENEWAL, PROFILE_OTHER_ROSTER, PROFILE_FA_MARKET});
}

/// Mood and condition only matter for somebody who is about to play.
std::string stateFor(PlayerProfileType type, const std::string& state) {
    return isOneOf(type, {PROFILE_RENEWAL, PROFILE_FA_MARKET, PROFILE_LEAGUE_RECORD, PROFILE_CANDIDATE}) ? "" : state;
}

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
    const int stars = shownFranchiseStars(player, type);
    setFranchiseEffect(profile, stars);
    setFranchiseStar(profile, stars);
}

void setPlayerProfile(View profile, const TeamPlayer& player) {
    const std::string grade = PlayerController::gradeLetter(player.playerType);
    PlayerController::setPlayerImage(profile.child(kPhoto), player.imgPath);
    profile.child(kBackground, 0).select(grade);
    profile.child(kNamePlate).select(grade);
    profile.label(kPosition).setText(PlayerController::MakeB123to123B(player.playerPos));
    profile.label(kNameLine, kName).setText(PlayerController::fullNameOf(player));
    profile.label(kNameLine, kYear).setText(PlayerController::getSubYear(player.peakYear));
    profile.child(kThrowHand).select(player.throwHand);
    profile.child(kBattingHand).select(player.battingHand);
}

void setTeamCode(View profile, const std::string& playerClubCode, const std::string& clubCode) {
    PlayerCardController::showClub(profile.child(kLogo), playerClubCode, clubCode);
}

void setOverall(View profile, const TeamPlayer& player, PlayerProfileType type) {
    const bool isClubs = showsClubFigures(type) || type == PROFILE_LEAGUE_RECORD;
    PlayerCardController::showOverall(profile.label(kOverall), isClubs ? player.overall : player.catalogueOverall,
                                      player.isOutOfContract());
}

void setVisibleOverall(View profile, bool visible) {
    profile.label(kOverall).setVisible(visible);
}

void setPotentialOverall(View profile, const TeamPlayer& player, PlayerProfileType type) {
    setPotentialOverall(profile, showsClubFigures(type) ? player.potentialOverall : player.cataloguePotential);
}

void setPotentialOverall(View profile, int value) {
    profile.label(kPotential, 0).setNumber(value);
}

void setFeeling(View profile, const std::string& feeling, PlayerProfileType type) {
    profile.child(kFeeling).select(stateFor(type, feeling));
}

void setCondition(View profile, const std::string& condition, PlayerProfileType type) {
    profile.child(kCondition).select(stateFor(type, condition));
}

void setFailContract(View profile, bool shown) {
    profile.child(kFailContract).setVisible(shown);
}

void setGrowth(View profile, GrowthKind growth) {
    profile.child(kGrowth).select(growth == GrowthKind::Unknown ? 0 : static_cast<int>(growth) + 1);
}

int getFranchiseStarForProfile(int playerId, PlayerProfileType type) {
    if (!showsClubFigures(type) && type != PROFILE_CANDIDATE) return 0;
    return PlayerController::getFranchiseStar(playerId, type != PROFILE_OTHER_ROSTER);
}

int shownFranchiseStars(const TeamPlayer& player, PlayerProfileType type) {
    if (player.playerType != "P") return 0;
    return type == PROFILE_LEAGUE_OTHER_TEAM ? player.fchiseBuff : getFranchiseStarForProfile(player.playerId, type);
}

void setFranchiseEffect(View profile, int stars) {
    profile.child(kFranchiseEffect).setVisible(stars >= 1);
    animFranchiseEffect(profile, stars);
}

void setFranchiseStar(View profile, int stars) {
    PlayerCardController::fillFranchiseStars(profile.child(kStarGrid), stars);
    PlayerCardController::animFranchiseStars(profile.child(kStarGrid), FranchiseStarAnimTag::Shown);
}

void animFranchiseEffect(View profile, int stars) {
    profile.child(kFranchiseEffect).play(PlayerCardController::getFranchiseEffectAnimName(stars));
}

void animFranchiseStar(View profile, const std::string& timeline, float step, Callback<> done) {
    const View grid = profile.child(kStarGrid);
    const int count = grid.childCount();
    for (int star = count; star >= 1; --star)
        grid.child(star).playWith(timeline, {.delay = step * (count - star + 1), .done = done.take()});
    done();
}

void applySkill(View firstBox, View secondBox, const TeamPlayer& player) {
    showSkill(firstBox.setEnabled(true), player.skill1.get());
    showSkill(secondBox.setEnabled(player.playerType == "P"), player.skill2.get());
}

}  // namespace pennant::PlayerProfileController
