#pragma once

namespace pennant {

/// A point of the park in metres: home plate is the origin, +x first base, +y up, +z centre field.
struct _tag3DPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const _tag3DPosition&) const = default;
};
using FieldPoint = _tag3DPosition;

/// Marks a coordinate, speed or id that is not there.
inline constexpr int kAbsent = -999;
inline constexpr FieldPoint kNowhere{kAbsent, kAbsent, kAbsent};

/// The length of one engine step in seconds.
inline constexpr float kEngineStep = 1.0f / 60.0f;

/// Anything that has a place in the park.
class B3DNode {
public:
    B3DNode() = default;
    explicit B3DNode(FieldPoint position) : position_(position) {}

    FieldPoint get3DPosition() const { return position_; }
    void set3DPosition(FieldPoint position) { position_ = position; }

protected:
    FieldPoint position_;
};

}  // namespace pennant
