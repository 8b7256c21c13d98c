/*
 * Works out the values, colours and texts that cards and profiles show for a player, and loads his
 * photo. Apart from the photo and label setters, the functions only compute a result; the star
 * lookup also reads the franchise lists of the shared `GameContext`. Sums of bonuses are made in
 * 64 bits and clamped back to `int`.
 */
#include "player/PlayerController.h"

#include "base/Clamped.h"
#include "base/Files.h"
#include "base/Text.h"
#include "model/ImagePath.h"
#include "model/MyFranchiseList.h"
#include "services/GameContext.h"
#include "stage/Sprite.h"
#include "widget/ResourceController.h"

namespace pennant::PlayerController {
namespace {

using enum Ability;
// Both lists need exactly six entries: `abilityRowsOf` returns them as one type, and
// `getFranchiseRandomStat` divides by 6.
constexpr std::array kFielderRows{Con, Pow, Eye, Spd, FldBat, Clu};
constexpr std::array kPitcherRows{Mov, Loc, Stu, FldPit, Men, Sta};

}  // namespace

std::string gradeLetter(const std::string& playerType) {
    return TeamPlayer::playerGradeIntToStr(TeamPlayer::playerGradeByint(playerType));
}

Color getColorByGrade(const std::string& grade) {
    if (grade == "P") return {195, 79, 255};
    if (grade == "G") return {243, 174, 40};
    if (grade == "S") return {123, 144, 174};
    return {92, 64, 18};
}

Color getStatColor(int value) {
    // The bands must stay in falling order, since the first one reached wins: 95 misses 110 and
    // takes the colour of 90. Values below 50 get the grey after the loop.
    constexpr std::pair<int, Color> kBands[] = {
        {110, {224, 106, 255}}, {90, {53, 197, 251}}, {70, {157, 204, 221}}, {50, {230, 230, 230}}};
    for (const auto& [from, color] : kBands) {
        if (value >= from) return color;
    }
    return {180, 180, 180};
}

void setStatLabelColor(View label, int value) {
    label.setColor(getStatColor(value));
}

std::string MakeB123to123B(const std::string& position) {
    const std::string lower = toLower(position);
    return lower == "b1" || lower == "b2" || lower == "b3" ? std::string{lower[1], 'B'} : position;
}

std::string getSubYear(int year) {
    const std::string digits = std::to_string(year);
    return digits.size() > 2 ? "`" + digits.substr(2, 2) : std::string();
}

const std::string& fullNameOf(const Player& player) {
    return player.fullName.empty() ? player.name : player.fullName;
}

bool isFielder(const Player& player) {
    return player.playerCategory == "FIELDER";
}

const std::array<Ability, 6>& abilityRowsOf(const Player& player) {
    return isFielder(player) ? kFielderRows : kPitcherRows;
}

bool getIsMaxLevelStat(int training, int potential, int base) {
    return training + base == potential;
}

int getFranchiseStar(int playerId, bool mine) {
    const GameContext* context = GameContext::getInstance();
    const auto& list = mine ? context->myFranchiseList : context->otherFranchiseList;
    // A list that hasn't been loaded counts as no stars.
    return list ? list->starsOf(playerId) : 0;
}

int checkScoutFranchisePlayerStar(int playerId, const std::string& grade) {
    return grade == "P" ? getFranchiseStar(playerId, true) : 0;
}

int getFranchiseRandomStat(const TeamPlayer& player) {
    std::int64_t sum = 0;
    for (const Ability ability : abilityRowsOf(player)) sum += player.franchiseBonus[ability];
    // Integer division drops the remainder: bonuses that add up to 20 give 3.
    return clampToInt(sum / 6);
}

TeamPlayer removeFranchisePlusStat(TeamPlayer player) {
    // The overall loses the flat buff and the mean bonus, while each ability loses the buff and
    // its own bonus. With a buff of 2 and bonuses adding up to 18, an overall of 90 becomes 85.
    // The bonus fields stay filled, so a second pass would subtract them again.
    const std::int64_t overallBonus = std::int64_t{player.fchiseBuff} + getFranchiseRandomStat(player);
    player.overall = clampToInt(player.overall - overallBonus);
    player.potentialOverall = clampToInt(player.potentialOverall - overallBonus);
    for (const Ability ability : kAllAbilities) {
        player.abilities[ability] =
            clampToInt(std::int64_t{player.abilities[ability]} - player.fchiseBuff - player.franchiseBonus[ability]);
    }
    return player;
}

void setPlayerImage(View holder, const std::string& photo) {
    auto* sprite = holder.child(0).as<Sprite>();
    if (!sprite) return;
    // Comes before any new image, so that the sprite lets go of what it held for the previous
    // photo.
    ResourceController::GetInstance()->releaseResource(sprite);

    const auto stored = findDownloadedFile(photo);
    // A stored file that fails to load is treated like a missing one: default photo first, then a
    // download.
    if (stored && sprite->trySetImage(*stored)) return;
    sprite->setImage(kDefaultPhoto);
    if (photo != "null" && safeJoin({}, photo)) ResourceController::GetInstance()->requestDownloadPerson(sprite, photo);
}

}  // namespace pennant::PlayerController
