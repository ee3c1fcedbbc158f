#pragma once

#include "engine/Recycled.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Base of everything that can own a subscription, a tween, a routine or a backend call.
/// A copy has a life of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { End(); }

    bool IsAlive() const { return !ended; }

protected:
    void End() {
        ended = true;
        if (alive) {
            *alive = false;
        }
    }

private:
    friend class Owner;
    /// The flag that owners and handles read, made when the first of them names this object: most
    /// of a scene's thousands of nodes are never named so.
    const std::shared_ptr<bool>& Flag() const {
        if (!alive) {
            alive = std::allocate_shared<bool>(RecycledAllocator<bool>{}, !ended);
        }
        return alive;
    }

    mutable std::shared_ptr<bool> alive;
    bool ended = false;
};

/// Names whom a callback belongs to; the callback is dropped once its owner is gone.
class Owner {
public:
    /// Nobody: already gone.
    Owner() = default;
    Owner(const Lifetime& owner) : alive(owner.Flag()) {}
    Owner(const Lifetime* owner) : alive(owner ? owner->Flag() : nullptr) {}

    /// For callbacks that touch nothing that can die.
    static Owner Forever();

    bool IsAlive() const { return alive && *alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> alive;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

/// A reference that can be tested for life. Following a dead one throws.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), owner(object) {}
    Handle(T& object) : Handle(&object) {}

    T* Get() const { return owner.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return owner.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!owner.IsAlive()) {
            ThrowDeadHandle(typeid(Handle));
        }
        return *object;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object = nullptr;
    Owner owner;
};

/// The static field through which a single instance is reached; it empties when that one dies.
template <class T> using Instance = Handle<T>;

} // namespace engine
