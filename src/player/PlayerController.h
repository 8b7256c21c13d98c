#pragma once

#include <string>
#include <vector>

#include "model/TeamPlayer.h"
#include "widget/View.h"

namespace pennant {

/// The advanced abilities of a profile; R and L are against right-handers and left-handers.
enum class AdvancedAblility {
    ConR,
    ConL,
    PowR,
    PowL,
    PowHr,
    PowGap,
    EyeR,
    EyeL,
    SpdSb,
    SpdBr,
    FldArmIf,
    FldArmOf,
    MovR,
    MovL,
    LocR,
    LocL,
    AllowHrR,
    AllowHrL,
    OslgR,
    OslgL,
    FldHoldRunner,
};

/// Turns the player models into what the screens show.
namespace PlayerController {

inline constexpr const char* kDefaultPhoto = "packaging/common/image/person/0.png";

/// With training, franchise bonuses, decline and team spirit counted in.
int getAdvancedAblility(const TeamPlayer& player, AdvancedAblility kind);

/// "P", "G", "S", or else "B": safe to use in a path or as a switch value.
std::string gradeLetter(const std::string& playerType);
Color getColorByGrade(const std::string& grade);
Color getStatColor(int value);
void setStatLabelColor(View label, int value);
/// "B1" to "B3", in either case, as "1B" to "3B"; any other position unchanged.
std::string MakeB123to123B(const std::string& position);
/// "`15" for 2015; empty for 0.
std::string getSubYear(int year);
/// His full name, or the short one when the answer lacks it.
const std::string& fullNameOf(const Player& player);

bool isFielder(const Player& player);
/// The six abilities of his category, in the order of the rows.
const std::array<Ability, 6>& abilityRowsOf(const Player& player);
/// Whether training has brought an ability to its potential.
bool getIsMaxLevelStat(int training, int potential, int base);

/// His stars in the user's franchise list, or in that of the club being viewed.
int getFranchiseStar(int playerId, bool mine);
/// The stars that a newly signed player brings: only a platinum one has any.
int checkScoutFranchisePlayerStar(int playerId, const std::string& grade);
/// The mean of his six franchise bonuses.
int getFranchiseRandomStat(const TeamPlayer& player);
/// A copy of the player without his franchise bonuses.
[[nodiscard]] TeamPlayer removeFranchisePlusStat(TeamPlayer player);

/// Shows a photo in the holder's child 0. One that is not on the device yet is fetched, over the default photo.
void setPlayerImage(View holder, const std::string& photo);

/// The six rows of a category inside an `<AbilityRows>`, loaded on first use.
View getPlayerStatNode(View abilityRows, const std::string& category);
/// Fills an `<AbilityRows>` with the catalogue's values.
void applyPlayerDefaultStats(View abilityRows, const Player& player);
/// Fills it with the club's values, their gain over the catalogue's, and the experience bars.
void applyPlayerDefaultStats(View abilityRows, const TeamPlayer& player);
/// With `showDiff`, a row whose `upCnt` is above 0 blinks.
void applyPlayerStatValue(View row, int value, int base, int upCnt, bool showDiff);
void applyPlayerDefaultStatsProgress(View row, int exp, int prevExp, int maxExp, bool isMax);

}  // namespace PlayerController

}  // namespace pennant
