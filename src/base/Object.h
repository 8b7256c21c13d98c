#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "base/Trackable.h"

namespace pennant {

/// A reference-counted object. Make it with `make`, hold it with `Ref`, watch it with `Weak`.
class Object : public virtual Trackable {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// How many Refs hold it. 0 for an object on the stack or in its constructor, which no Ref ever deletes.
    int referenceCount() const { return adopted_ ? references_ : 0; }

    /// How many objects exist; a test for leaks compares it before and after.
    static std::size_t liveCount();

private:
    friend class ObjectHold;
    friend void adoptObject(Object* object);

    mutable int references_ = 0;
    bool adopted_ = false;
};

/// The untyped half of Ref, and the only code that counts references.
class ObjectHold {
public:
    ObjectHold() = default;
    explicit ObjectHold(const Object* object) : object_(object) {
        if (object_) ++object_->references_;
    }
    ObjectHold(const ObjectHold& other) : ObjectHold(other.object_) {}
    ObjectHold(ObjectHold&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ObjectHold& operator=(ObjectHold other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ObjectHold() {
        if (object_ && --object_->references_ == 0) destroy(object_);
    }

private:
    static void destroy(const Object* object);

    const Object* object_ = nullptr;
};

/// An owning handle. `T` may be incomplete wherever it is only stored, copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), hold_(object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)), hold_(std::move(other.hold_)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(hold_, other.hold_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    ObjectHold hold_;
};

/// Holds the object until `drainFramePool`; what removes a node calls it, so that no handler loses its `this`.
void keepUntilFrameEnd(const Object* object);

/// Lets go of all that was kept during the frame, and of whatever the destructors keep in turn.
void drainFramePool();

/// Hands a heap object over to reference counting and keeps it to the frame's end; `make` does this.
void adoptObject(Object* object);

/// A new object that lives to the end of the frame, and after that for as long as a Ref or a parent holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    adoptObject(object);
    return object;
}

}  // namespace pennant
