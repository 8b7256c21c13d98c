#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/Object.h"

namespace pennant {

namespace detail {

template <class Function, class First, class... Rest>
decltype(auto) callWithFirst(Function& function, First&& first, Rest&&...) {
    return function(std::forward<First>(first));
}

/// Calls with every argument, with none, or with the first only: whichever the function takes.
template <class Function, class... Args>
decltype(auto) callWithWhatItTakes(Function& function, Args&&... args) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
        return function(std::forward<Args>(args)...);
    } else if constexpr (std::is_invocable_v<Function&>) {
        return function();
    } else {
        return callWithFirst(function, std::forward<Args>(args)...);
    }
}

/// A member function with its object, callable with exactly what the member function takes.
template <class Target, class Method>
struct BoundMethod {
    Target* target;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((target->*method)(std::forward<Args>(args)...)) {
        return (target->*method)(std::forward<Args>(args)...);
    }
};

}  // namespace detail

template <class Signature = void()>
class Callback;

/// A function that lapses with its target: `{this, &Screen::onDone}` or `{this, [this] { ... }}`.
/// The function may leave out all arguments, or all but the first. An empty or lapsed one answers `Result()`.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Function>
    requires std::is_base_of_v<Trackable, Target> Callback(Target* target, Function function) {
        if (!target) return;
        lifeline_ = target->lifeline();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (function) store(detail::BoundMethod<Target, Function>{target, function});
        } else {
            store(std::move(function));
        }
    }

    /// A callback that never lapses, for a function that refers to nothing short-lived.
    template <class Function>
    static Callback untracked(Function function) {
        Callback callback;
        callback.store(std::move(function));
        return callback;
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return function_ && (!lifeline_ || lifeline_->alive); }
    bool targets(const Trackable* target) const { return target && lifeline_ == target->lifeline(); }
    void reset() { *this = Callback(); }
    /// Moves the callback out and leaves this one empty: `done_.take()()` fires once.
    Callback take() { return std::exchange(*this, Callback()); }

    /// The function and its target survive the call, whatever the function does to them or to this callback.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto function = function_;
        const ObjectHold target(lifeline_ ? lifeline_->object : nullptr);
        return (*function)(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void store(Function function) {
        function_ = std::make_shared<std::function<Result(Args...)>>(
            [function = std::move(function)](Args... args) mutable -> Result {
                return static_cast<Result>(detail::callWithWhatItTakes(function, std::forward<Args>(args)...));
            });
    }

    std::shared_ptr<Lifeline> lifeline_;
    std::shared_ptr<std::function<Result(Args...)>> function_;
};

}  // namespace pennant
