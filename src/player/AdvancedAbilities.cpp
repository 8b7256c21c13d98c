/*
 * Derives a player's detailed ratings from his catalogue rates and his development. `Rates` shifts
 * each rate by the bonus of the matching ability, `withoutTeamSpirit` weighs the shifted rates
 * into one rating, and `getAdvancedAblility` limits it, cuts it to a whole number and adds team
 * spirit. Three fielding ratings skip that path and come straight from the player.
 */
#include <algorithm>

#include "player/PlayerController.h"

namespace pennant::PlayerController {
namespace {

using Side = int Split::*;
// Pointers to members let one formula serve both halves of a split: `batHit.*kRight` reads
// `batHit.right`.
constexpr Side kRight = &Split::right;
constexpr Side kLeft = &Split::left;

/// The catalogue's rates, moved by what the club has made of the player. The precision of each is the server's.
class Rates {
public:
    // Keeps a reference, so the player must outlive this object.
    explicit Rates(const TeamPlayer& player) : player_(player) {}

    // The factor is close to 1 / 0.18, the weight of this rate in the contact rating, so one point
    // of bonus moves that rating by about one. With a rate of 200 the rating is 200 * 0.18 + 35 =
    // 71, and a bonus of 9 lifts it to about 80.
    float batHit(Side side) const { return player_.batHit.*side + bonus(Ability::Con) * 5.555555f; }
    float batSlg(Side side) const { return player_.batSlg.*side + bonus(Ability::Pow) * 1.515151f; }
    // The constant is a double here, unlike in `batSlg`, so the sum is rounded to float just once
    // at the end. Because ratings are cut to whole numbers later, a change of precision can shift
    // one by a point.
    float batHr(Side side) const { return static_cast<float>(player_.batHr.*side + bonus(Ability::Pow) * 1.515151); }
    float batBb(Side side) const { return player_.batBb.*side + bonus(Ability::Eye) * 3.095975f; }
    float batK(Side side) const { return player_.batK.*side - bonus(Ability::Eye) * 3.095975f; }
    float batSba() const { return player_.batSba + bonus(Ability::Spd); }
    float batSb() const { return player_.batSb + bonus(Ability::Spd) * 14.285714f; }
    float batBr() const { return player_.batBr + bonus(Ability::Spd) * 14.285714f; }
    // Pitching rates go down as the bonus grows, and the formula for movement subtracts this rate,
    // so a better pitcher rates higher.
    float pitHit(Side side) const { return static_cast<float>(player_.pitHit.*side - bonus(Ability::Mov) * 3.703703); }
    float pitBb(Side side) const { return player_.pitBb.*side - bonus(Ability::Loc) * 2.857142f; }
    float pitHr(Side side) const { return player_.pitHr.*side - bonus(Ability::Loc) * 2.857142f; }
    float pitSlg(Side side) const { return player_.pitSlg.*side - stuff(); }
    float pitK(Side side) const { return player_.pitK.*side - stuff(); }

private:
    float bonus(Ability ability) const {
        // Widening the first operand makes the whole sum 64-bit, so large values from the server
        // do not overflow an int.
        return static_cast<float>(std::int64_t{player_.training[ability]} + player_.franchiseBonus[ability] +
                                  player_.fchiseBuff - player_.decline[ability]);
    }
    float stuff() const { return bonus(Ability::Stu) * (player_.playerPos == "SP" ? 3.703704f : 5.555556f); }

    const TeamPlayer& player_;
};

float sluggingAllowed(const TeamPlayer& player, Side side) {
    const Rates rates(player);
    // A starter with `pitSlg` 200, `pitK` 100 and no bonus gets 100 - 34 + 10 = 76; a reliever or
    // closer with the same rates gets 105 - 30 + 3 = 78.
    if (player.playerPos == "SP") return 100 - rates.pitSlg(side) * 0.17f + rates.pitK(side) * 0.1f;
    if (player.playerPos == "RP" || player.playerPos == "CP")
        return 105 - rates.pitSlg(side) * 0.15f + rates.pitK(side) * 0.03f;
    return static_cast<float>(player.advFldHoldRunner);
}

float withoutTeamSpirit(const TeamPlayer& player, AdvancedAblility kind) {
    using enum AdvancedAblility;
    const Rates rates(player);
    // Every pair begins at an even number, with its right-hander.
    const Side side = static_cast<int>(kind) % 2 == 0 ? kRight : kLeft;
    switch (kind) {
        case ConR:
        case ConL: return rates.batHit(side) * 0.18f + 35;
        case PowR:
        case PowL: return rates.batSlg(side) * 0.11f + rates.batHr(side) * 0.55f + 40;
        // The two overall power ratings mix the sides, 70 percent right and 30 percent left.
        case PowHr: return (rates.batHr(kRight) * 0.7f + rates.batHr(kLeft) * 0.3f) * 0.55f + 40;
        case PowGap: return (rates.batSlg(kRight) * 0.7f + rates.batSlg(kLeft) * 0.3f) * 0.11f + 40;
        case EyeR:
        case EyeL: return rates.batBb(side) * 0.228f - rates.batK(side) * 0.095f + 70;
        case SpdSb: return rates.batSba() * 0.07f + rates.batSb() * 0.02f + 30;
        case SpdBr: return rates.batBr() * 0.05f + 30;
        case MovR:
        case MovL: return 160 - rates.pitHit(side) * 0.27f;
        case LocR:
        case LocL: return 120 - (rates.pitBb(side) * 0.3f + rates.pitHr(side) * 0.05f);
        case AllowHrR:
        case AllowHrL: return 120 - rates.pitHr(side) * 0.55f;
        case OslgR:
        case OslgL: return sluggingAllowed(player, side);
        default: return 0;
    }
}

}  // namespace

int getAdvancedAblility(const TeamPlayer& player, AdvancedAblility kind) {
    // These three return before team spirit is added.
    if (kind == AdvancedAblility::FldArmIf) return player.advFldArmIf;
    if (kind == AdvancedAblility::FldArmOf) return player.advFldArmOf;
    if (kind == AdvancedAblility::FldHoldRunner) return player.advFldHoldRunner;
    // Absurd rates from the network must still fit an int.
    constexpr float kLimit = 1e6f;
    // The limit has to come before the cast, because converting a float outside the range of int
    // is undefined. The cast cuts toward zero, so 79.9 becomes 79 before team spirit is added.
    return static_cast<int>(std::clamp(withoutTeamSpirit(player, kind), -kLimit, kLimit)) + player.teamSpirit;
}

}  // namespace pennant::PlayerController
