#pragma once

#include <utility>

namespace zuv {

/// Runs an action on every way out of a scope.
template <typename Action>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Action action) : action_(std::move(action)) {}
    ~OnExit() { action_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Action action_;
};

/// Gives a variable its present value back on every way out of a scope.
template <typename T>
class [[nodiscard]] RestoreOnExit {
public:
    explicit RestoreOnExit(T& variable) : variable_(variable), saved_(variable) {}
    ~RestoreOnExit() { variable_ = saved_; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

    const T& saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

}  // namespace zuv
