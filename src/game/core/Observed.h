#pragma once

#include "engine/Event.h"

#include <fmt/format.h>

namespace game {

/// A stored value that reads like a plain number or flag and whose assignments are announced.
/// It is bound to the record that holds it, so it cannot be copied out: take `Get()` instead.
template <class T> class Observed {
public:
    /// Raises `changed` after taking a different value.
    explicit Observed(const engine::Event& changed)
        : setter([this, &changed](T wanted) { Store(wanted, changed); }) {}
    /// Hands every assignment to a rule of the record's own.
    explicit Observed(std::function<void(T)> rule) : setter(std::move(rule)) {}

    Observed(const Observed&) = delete;
    /// For copying whole records: takes the value and announces nothing.
    Observed& operator=(const Observed& other) {
        value = other.value;
        return *this;
    }

    T Get() const { return value; }
    operator T() const { return value; }

    Observed& operator=(T wanted) {
        setter(wanted);
        return *this;
    }
    Observed& operator+=(T amount) { return *this = value + amount; }
    Observed& operator-=(T amount) { return *this = value - amount; }
    Observed& operator++() { return *this += 1; }

    /// The last step of most rules: a different value is kept and announced.
    void Store(T wanted, const engine::Event& changed) {
        if (value != wanted) {
            value = wanted;
            changed.Raise();
        }
    }
    /// Bypasses the rule, as loading does.
    T& StoredValue() { return value; }

private:
    T value{};
    std::function<void(T)> setter;
};

} // namespace game

template <class T> struct fmt::formatter<game::Observed<T>> : fmt::formatter<T> {
    auto format(const game::Observed<T>& observed, fmt::format_context& context) const {
        return fmt::formatter<T>::format(observed.Get(), context);
    }
};
