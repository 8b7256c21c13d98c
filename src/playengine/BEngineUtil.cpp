/*
 * Works out distances, bearings, crossings and arcs on the x-z ground plane, with y as height; the
 * functions are pure and share no state. Bearings pass between them in degrees and turn into
 * radians just for the sine and cosine. `getAngleInput` returns radians, so its result needs
 * converting before it can serve as a bearing.
 */
#include "playengine/BEngineUtil.h"

#include <algorithm>
#include <cmath>

namespace pennant::BEngineUtil {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

float getMeterToDistance(float metres) {
    constexpr float kParkDepthInUnits = 125;
    constexpr float kParkDepthInMetres = 125;
    return metres * kParkDepthInUnits / kParkDepthInMetres;
}

float getDistanceXZ(FieldPoint a, FieldPoint b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float getAngleXZ(FieldPoint a, FieldPoint b) {
    return std::atan2(b.z - a.z, b.x - a.x) * kDegreesPerRadian;
}

FieldPoint pointAtBearing(FieldPoint from, float degrees, float distance) {
    const float radians = degrees * kRadiansPerDegree;
    return {from.x + distance * std::cos(radians), from.y, from.z + distance * std::sin(radians)};
}

FieldPoint pointToward(FieldPoint from, FieldPoint to, float distance) {
    // When both points coincide the bearing comes out as 0, so the result lies `distance` along
    // +x. The distance is not capped and may carry the point past `to`.
    return pointAtBearing(from, getAngleXZ(from, to), distance);
}

FieldPoint getIntersectPoint(FieldPoint a, FieldPoint b, FieldPoint c, FieldPoint d) {
    const float abX = b.x - a.x;
    const float abZ = b.z - a.z;
    const float cdX = d.x - c.x;
    const float cdZ = d.z - c.z;
    const float denominator = cdZ * abX - cdX * abZ;
    // Parallel segments, and those of zero length, give 0 here and would otherwise divide by zero.
    if (denominator == 0) return kNowhere;

    const float abNumerator = cdX * (a.z - c.z) - cdZ * (a.x - c.x);
    const float cdNumerator = abX * (a.z - c.z) - abZ * (a.x - c.x);
    // Both shares run from 0 at a segment's start to 1 at its end. For a (0, 0), b (10, 0), c (5,
    // -5), d (5, 5) they are 50 / 100 = 0.5 each, and the crossing is x 5, z 0.
    const float alongAb = abNumerator / denominator;
    const float alongCd = cdNumerator / denominator;
    if (alongAb < 0 || alongAb > 1 || alongCd < 0 || alongCd > 1) return kNowhere;
    // Both numerators are 0 when a and c are the same point, so segments that share their start do
    // not count as crossing.
    if (abNumerator == 0 && cdNumerator == 0) return kNowhere;
    return {a.x + alongAb * abX, a.y, a.z + alongAb * abZ};
}

float getAngleInput(FieldPoint a, FieldPoint b, FieldPoint c) {
    const float lengths = getDistanceXZ(b, a) * getDistanceXZ(b, c);
    if (lengths == 0) return 0;
    const float dot = (a.x - b.x) * (c.x - b.x) + (a.z - b.z) * (c.z - b.z);
    // Rounding can push the cosine just past 1, where `acos` would return NaN.
    return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f));
}

FieldPoint getParabola(FieldPoint start, FieldPoint end, float height, float t) {
    return {getParabolaX(start.x, end.x, t), getParabolaY(start.y, start.y + height, t),
            getParabolaZ(start.z, end.z, t)};
}

float getParabolaX(float start, float end, float t) {
    return start + (end - start) * t;
}

float getParabolaY(float start, float end, float t) {
    // The curve leaves `start` and is back there at `t` 1, with its peak at `t` 0.5 a sixteenth of
    // the way to `end`: from 0 toward 16 it rises to 1.
    const float k = (end - start) * 0.25f;
    return -k * t * t + k * t + start;
}

float getParabolaZ(float start, float end, float t) {
    return getParabolaX(start, end, t);
}

}  // namespace pennant::BEngineUtil
