/*
 * Holds the fielders' posts and the runners' leads as constant tables, and builds the fence from
 * three distances. Home is the origin, +z runs to centre field and negative x is the left side.
 * Fielder, base and lead numbers index the tables directly without a range check, so callers must
 * rule out `kNoFielder` and `kNoBase` first.
 */
#include "playengine/Field.h"

#include "playengine/BEngineUtil.h"

namespace pennant::field {

namespace {

constexpr FieldPoint at(float x, float z) {
    return {x, 0, z};
}

constexpr std::array<FieldPoint, 4> always(FieldPoint post) {
    return {post, post, post, post};
}

constexpr FieldPoint kMound = at(0, 18);
constexpr FieldPoint kBehindPlate = at(-0.0864f, -3.0286f);
constexpr FieldPoint kLeftField = at(-42.7462f, 70.6709f);
constexpr FieldPoint kCentreField = at(-0.5730f, 95.1671f);
constexpr FieldPoint kRightField = at(42.7462f, 70.6709f);

// Row order must follow the fielder numbers, `kPitcher` 0 to `kRightFielder` 8, because `postsOf`
// uses the number as the index. Rows without a last pair leave `insideThePark` value-initialized.
constexpr std::array<Posts, kFielderCount> kPosts{{
    {"SP", kMound, always(kMound)},
    {"C", kBehindPlate, always(kBehindPlate)},
    {"B1", at(19.6377f, 23.9395f), {at(18, 19), at(16, 20), at(18, 19), at(14, 19)}},
    {"B2", at(11.7307f, 35.2819f), always(at(13.7307f, 30.2819f))},
    {"B3",
     at(-19.6377f, 23.9395f),
     {at(-14.6377f, 19.9395f), at(-13.6377f, 14), at(-14.6377f, 19.9395f), at(-14.6377f, 19.9395f)}},
    {"SS",
     at(-11.7307f, 35.2819f),
     {at(-8.7307f, 35.2819f), at(-7.7307f, 32.2819f), at(-8.7307f, 35.2819f), at(-7.7307f, 27.2819f)}},
    {"LF", kLeftField, always(kLeftField), {kLeftField, at(-32.7462f, 80.6709f)}},
    {"CF", kCentreField, always(kCentreField), {at(-9.57296f, 95.1671f), at(8.42704f, 95.1671f)}},
    {"RF", kRightField, always(kRightField), {at(32.7462f, 80.6709f), kRightField}},
}};

struct LeadRule {
    float offCorner;  // metres off first or third base
    float offSecond;
    float secondsPer100m;
};
// Rows are in the order of `Lead`, whose value is the index.
constexpr std::array<LeadRule, 3> kLeadRules{{{2, 5, 36}, {5, 8, 46}, {13, 13, 25}}};

}  // namespace

const Posts& postsOf(int fielder) {
    return kPosts[fielder];
}

std::array<FieldPoint, kFenceCornerCount> createFence(float line, float gap, float centre) {
    constexpr float kHeight = 6;
    constexpr float kCos45 = 0.70710677f;
    constexpr int kGroundCorners = kFenceCornerCount / 2;
    line = BEngineUtil::getMeterToDistance(line);
    gap = BEngineUtil::getMeterToDistance(gap);
    centre = BEngineUtil::getMeterToDistance(centre);

    // The two sides' sines differ in their last digit, and so do the corners that records rely on.
    std::array<FieldPoint, kFenceCornerCount> corners{
        at(-line * kCos45, line * kCos45),  at(-gap * 0.38268340f, gap * 0.92387956f),
        at(centre * -4.371139e-8f, centre), at(gap * 0.38268343f, gap * 0.92387950f),
        at(line * kCos45, line * kCos45),
    };
    for (int i = 0; i < kGroundCorners; ++i) {
        // Corner i + 5 stands directly above corner i.
        corners[kGroundCorners + i] = {corners[i].x, kHeight, corners[i].z};
    }
    return corners;
}

FieldPoint leadPoint(Lead lead, int base) {
    const LeadRule& rule = kLeadRules[static_cast<int>(lead)];
    const float distance = base == kSecond ? rule.offSecond : rule.offCorner;
    // From third the next base wraps round to home. `Lead::Second` at second base gives a point 8
    // metres toward third.
    return BEngineUtil::pointToward(kBases[base], kBases[nextBase(base)], distance);
}

float leadSpeed(Lead lead) {
    // Turns seconds per 100 metres into metres per step at 60 steps a second: 36 gives 100 / 36 /
    // 60, about 0.046.
    return 100.0f / kLeadRules[static_cast<int>(lead)].secondsPer100m / 60.0f;
}

}  // namespace pennant::field
