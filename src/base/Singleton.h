#pragma once

namespace pennant {

namespace detail {
void registerSingleton(void (*destroy)());
}

/// One instance of `T`, made on first use and kept until `resetSingletons`.
template <class T>
class MySingleton {
public:
    static T* GetInstance() {
        if (!instance_) {
            instance_ = new T();
            detail::registerSingleton(&destroy);
        }
        return instance_;
    }

    /// The instance if there is one; for destructors, which should not bring a service back to life.
    static T* existing() { return instance_; }

private:
    static void destroy() {
        T* dying = instance_;
        instance_ = nullptr;
        delete dying;
    }

    static inline T* instance_ = nullptr;
};

/// Destroys every singleton, newest first, and drains the frame pool: the process is then as at launch.
void resetSingletons();

}  // namespace pennant
