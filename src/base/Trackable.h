#pragma once

#include <memory>

namespace pennant {

class Object;

/// Outlives a Trackable and tells those who watch it whether it is still there.
struct Lifeline {
    bool alive = true;
    /// The target itself when it is reference counted, so that a callback can hold it while it runs.
    const Object* object = nullptr;
};

/// Anything that a Weak or a Callback can point at. Derive from it virtually wherever bases may meet.
class Trackable {
public:
    Trackable() = default;
    /// A copy is another target: nobody watches it yet.
    Trackable(const Trackable&) noexcept {}
    Trackable& operator=(const Trackable&) noexcept { return *this; }
    virtual ~Trackable();

    const std::shared_ptr<Lifeline>& lifeline() const;

protected:
    /// Makes every Weak and Callback that points here lapse, for good.
    void expire() const;

private:
    mutable std::shared_ptr<Lifeline> lifeline_;
    friend class ObjectHold;
    friend void adoptObject(Object* object);
    const Object* object_ = nullptr;
};

/// A pointer that reads as null once its target is gone. `T` may be incomplete wherever it is only stored.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), lifeline_(target ? target->lifeline() : nullptr) {}

    T* get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace pennant
