/*
 * Each update places the node at a fresh random offset from the position recorded at the start, so
 * offsets never add up; a strength of 5 stays within 5 points either way.
 */
#include "services/CCShake.h"

#include "base/Random.h"

namespace pennant {

IntervalPtr CCShake::actionWithDuration(float seconds, float strengthX, float strengthY) {
    return std::make_shared<CCShake>(seconds, Vec2{strengthX, strengthY});
}

void CCShake::start(Node& node) {
    rest_ = node.position();
}

void CCShake::update(Node& node, float) {
    Random& random = Random::shared();
    node.setPosition(rest_ +
                     Vec2{random.uniform(-strength_.x, strength_.x), random.uniform(-strength_.y, strength_.y)});
}

void CCShake::stop(Node& node) {
    node.setPosition(rest_);
}

}  // namespace pennant
