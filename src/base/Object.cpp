#include "base/Object.h"

#include <vector>

namespace pennant {
namespace {

std::size_t liveObjects = 0;

std::vector<ObjectHold>& framePool() {
    // Never destroyed: at exit the services that node destructors call may already be gone.
    static auto* pool = new std::vector<ObjectHold>;
    return *pool;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void ObjectHold::destroy(const Object* object) {
    if (!object->adopted_) return;
    // From here on nothing may find it, and a Ref taken inside a destructor must not delete it again.
    const_cast<Object*>(object)->adopted_ = false;
    object->expire();
    delete object;
}

void keepUntilFrameEnd(const Object* object) {
    if (object && object->referenceCount() > 0) framePool().emplace_back(object);
}

void drainFramePool() {
    while (!framePool().empty()) {
        std::vector<ObjectHold> dying;
        dying.swap(framePool());
    }
}

void adoptObject(Object* object) {
    object->adopted_ = true;
    object->object_ = object;
    if (object->lifeline_) object->lifeline_->object = object;
    framePool().emplace_back(object);
}

}  // namespace pennant
