#pragma once

#include <array>
#include <string_view>

#include "playengine/B3DNode.h"

/// The fixed places of the park and the numbering of bases and fielders.
namespace pennant::field {

inline constexpr int kNoBase = -1;
inline constexpr int kHome = 0;
inline constexpr int kFirst = 1;
inline constexpr int kSecond = 2;
inline constexpr int kThird = 3;
inline constexpr int kBaseCount = 4;

inline constexpr int kNoFielder = -1;
inline constexpr int kPitcher = 0;
inline constexpr int kCatcher = 1;
inline constexpr int kFirstBaseman = 2;
inline constexpr int kSecondBaseman = 3;
inline constexpr int kThirdBaseman = 4;
inline constexpr int kShortstop = 5;
inline constexpr int kLeftFielder = 6;
inline constexpr int kCentreFielder = 7;
inline constexpr int kRightFielder = 8;
inline constexpr int kFielderCount = 9;

/// The batter and up to three runners.
inline constexpr int kAttackerCount = 4;
/// Five corners on the ground from left to right, then the same five at the top of the fence.
inline constexpr int kFenceCornerCount = 10;

constexpr bool isBase(int base) {
    return base >= kHome && base <= kThird;
}

/// The base that a runner from `base` makes for; first for the batter, who comes from `kNoBase`.
constexpr int nextBase(int base) {
    return base == kNoBase ? kFirst : (base + 1) % kBaseCount;
}

constexpr bool isOutFielder(int fielder) {
    return fielder >= kLeftFielder && fielder <= kRightFielder;
}

inline constexpr std::array<FieldPoint, kBaseCount> kBases{{
    {0, 0, 0},
    {19.395939f, 0, 19.395939f},
    {38.79f * -4.371139e-8f, 0, 38.79f},
    {-19.395939f, 0, 19.395939f},
}};

/// Where a left-handed batter stands; a right-handed one stands at the mirror image.
inline constexpr FieldPoint kBatterBox{1.615318f, 0, -0.9f};

/// The places a fielder takes before a pitch.
struct Posts {
    std::string_view label;
    FieldPoint usual;
    /// Drawn-in alignments; the first is the one against a sacrifice bunt.
    std::array<FieldPoint, 4> shifted;
    /// Outfielders only: before an inside-the-park home run by a right- and a left-handed batter.
    std::array<FieldPoint, 2> insideThePark{};
};
const Posts& postsOf(int fielder);

/// The fence's corners for the distances down the lines, in the gaps and to centre field.
std::array<FieldPoint, kFenceCornerCount> createFence(float line, float gap, float centre);

/// How far a runner has left his base: between pitches, during one, and while a fly hangs.
enum class Lead { First, Second, Skip };
FieldPoint leadPoint(Lead lead, int base);
/// Metres per step on the way to that point.
float leadSpeed(Lead lead);

}  // namespace pennant::field
