#pragma once

#include "playengine/B3DNode.h"

/// Ground-plane geometry in single precision.
namespace pennant::BEngineUtil {

/// Engine units for a length in metres.
float getMeterToDistance(float metres);
/// The distance over the ground, whatever the heights.
float getDistanceXZ(FieldPoint a, FieldPoint b);
/// The bearing from `a` to `b` in degrees, from +x toward +z.
float getAngleXZ(FieldPoint a, FieldPoint b);
/// The point `distance` away from `from` on a bearing in degrees, at the same height.
FieldPoint pointAtBearing(FieldPoint from, float degrees, float distance);
/// The point `distance` away from `from` on the line toward `to`, at the same height.
FieldPoint pointToward(FieldPoint from, FieldPoint to, float distance);
/// Where the segments a-b and c-d cross, at a's height; `kNowhere` when they do not.
FieldPoint getIntersectPoint(FieldPoint a, FieldPoint b, FieldPoint c, FieldPoint d);
/// The angle in radians at `b` between the directions to `a` and to `c`.
float getAngleInput(FieldPoint a, FieldPoint b, FieldPoint c);

/// A simple arc for `t` from 0 to 1: straight over the ground, with a shallow hump in height.
FieldPoint getParabola(FieldPoint start, FieldPoint end, float height, float t);
float getParabolaX(float start, float end, float t);
float getParabolaY(float start, float end, float t);
float getParabolaZ(float start, float end, float t);

}  // namespace pennant::BEngineUtil
