/*
 * Normalizes vectors, transforms points and appends turns to a matrix through glm; a turn uses the
 * normalizer for both its direction and its length check.
 */
#include "widget/ZMath.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace pennant {

namespace {

constexpr float kShortestSlantedAxis = 1e-4f;

}  // namespace

void zbvec::make_unit(float* length) {
    const float size = std::hypot(x, y, z);
    if (length) *length = size;
    *this = size == 0 ? zbvec{} : zbvec{x / size, y / size, z / size};
}

zbvec zmat4::operator*(const zbvec& point) const {
    const glm::vec4 result = m * glm::vec4(point.x, point.y, point.z, 1);
    return {result.x, result.y, result.z};
}

void zmat4::rotate(float degrees, float x, float y, float z) {
    zbvec axis{x, y, z};
    float length = 0;
    axis.make_unit(&length);
    // One non-zero component gives a direction however short it is: (0, 0, 1e-6) still turns,
    // while (1e-5, 1e-5, 0) and the zero axis return early.
    const bool alongOneAxis = (x != 0) + (y != 0) + (z != 0) == 1;
    if (!alongOneAxis && length <= kShortestSlantedAxis) return;
    m = glm::rotate(m, glm::radians(degrees), glm::vec3(axis.x, axis.y, axis.z));
}

}  // namespace pennant
