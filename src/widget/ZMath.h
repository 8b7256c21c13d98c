#pragma once

#include <glm/mat4x4.hpp>

namespace pennant {

/// A 3-vector of floats.
struct zbvec {
    float x = 0;
    float y = 0;
    float z = 0;

    /// Scales the vector to length 1 (a zero vector stays zero); `length` gets the old length.
    void make_unit(float* length = nullptr);
};

/// A column-major 4 x 4 transform, the identity at first.
struct zmat4 {
    glm::mat4 m{1.0f};

    /// Transforms a point, without dividing by w.
    zbvec operator*(const zbvec& point) const;
    zmat4 operator*(const zmat4& other) const { return {m * other.m}; }
    zmat4& operator*=(const zmat4& other) { return *this = *this * other; }

    /// Appends a turn about an axis; an axis too short to have a direction changes nothing.
    void rotate(float degrees, float x, float y, float z);
};

}  // namespace pennant
