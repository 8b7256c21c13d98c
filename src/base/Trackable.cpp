/*
 * Makes a lifeline only when one is first asked for, and marks it dead when its target expires or
 * is destroyed.
 */
#include "base/Trackable.h"

namespace pennant {

Trackable::~Trackable() {
    if (lifeline_) lifeline_->alive = false;
}

const std::shared_ptr<Lifeline>& Trackable::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<Lifeline>(Lifeline{.object = object_});
    return lifeline_;
}

void Trackable::expire() const {
    static const auto expired = std::make_shared<Lifeline>(Lifeline{.alive = false});
    if (lifeline_) lifeline_->alive = false;
    // Replaced by a dead one, so that a Weak made during destruction reads as null too.
    lifeline_ = expired;
}

}  // namespace pennant
