#pragma once

#include "engine/Lifetime.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one listener of one event.
using Subscription = int;

/// A synchronous, re-entrant event. Listeners run in subscription order; one that is added while
/// the event is being raised first hears the next raise. A copy starts without listeners.
template <class... Args> class EventOf {
public:
    EventOf() = default;
    EventOf(const EventOf&) {}
    EventOf& operator=(const EventOf&) { return *this; }

    Subscription Subscribe(Owner owner, std::function<void(Args...)> action) {
        return Listen(std::move(owner), std::move(action)).id;
    }

    template <class T, class Base, class Result>
    Subscription Subscribe(T* owner, Result (Base::*method)(Args...)) {
        // An object and its method are too large for the action to hold in place, and a scene's
        // build subscribes hundreds of them: the listener holds them, and the action reaches them
        // through it.
        struct Bound {
            T* object;
            Result (Base::*method)(Args...);
        };
        static_assert(sizeof(Bound) <= sizeof(Listener::bound) &&
                      alignof(Bound) <= alignof(void*) && std::is_trivially_copyable_v<Bound> &&
                      std::is_trivially_destructible_v<Bound>);
        Listener& listener = Listen(owner, {});
        const Bound* const bound = ::new (listener.bound) Bound{owner, method};
        listener.action = [bound](Args... args) { (bound->object->*bound->method)(args...); };
        return listener.id;
    }

    void Unsubscribe(Subscription id) {
        Drop([id](const Listener& listener) { return listener.id == id; });
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Owner& owner) {
        Drop([&owner](const Listener& listener) { return listener.owner == owner; });
    }

    void Raise(Args... args) const {
        if (!state) {
            return;
        }
        // A listener may destroy the event itself.
        const Raising raising(state);
        auto& listeners = raising.state->listeners;
        for (size_t i = 0, count = listeners.size(); i < count; ++i) {
            if (listeners[i]->owner.IsAlive()) {
                listeners[i]->action(args...);
            }
        }
    }

private:
    struct Listener {
        Subscription id;
        Owner owner;
        std::function<void(Args...)> action;
        /// An object and a method of it, for an action that calls that method.
        alignas(void*) std::byte bound[3 * sizeof(void*)];

        static void* operator new(std::size_t size) { return recycled::Take(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            recycled::Give(block, size);
        }
    };

    struct State {
        /// From kept blocks: a scene's widgets make and free their lists of listeners by the
        /// thousand at a reload.
        std::vector<std::unique_ptr<Listener>, RecycledAllocator<std::unique_ptr<Listener>>>
            listeners;
        int depth = 0;
        Subscription lastId = 0;
        /// How many listeners the last sweep left. A scene's build adds dozens of listeners to
        /// one event, so the gone are swept out once the list has doubled since, rather than at
        /// every addition; they are never heard, and the list holds at most twice what that sweep
        /// left.
        std::size_t keptBySweep = 0;

        void SweepIfGrown() {
            constexpr std::size_t fewest = 8;
            if (depth == 0 && listeners.size() >= std::max(2 * keptBySweep, fewest)) {
                std::erase_if(listeners, [](const auto& each) { return !each->owner.IsAlive(); });
                keptBySweep = listeners.size();
            }
        }
    };

    struct Raising {
        explicit Raising(std::shared_ptr<State> raised) : state(std::move(raised)) {
            ++state->depth;
        }
        ~Raising() { --state->depth; }
        std::shared_ptr<State> state;
    };

    Listener& Listen(Owner owner, std::function<void(Args...)> action) {
        if (!state) {
            state = std::allocate_shared<State>(RecycledAllocator<State>{});
        }
        state->SweepIfGrown();
        auto& listener = *state->listeners.emplace_back(std::make_unique<Listener>());
        listener.id = ++state->lastId;
        listener.owner = std::move(owner);
        listener.action = std::move(action);
        return listener;
    }

    template <class Match> void Drop(Match matches) {
        if (!state) {
            return;
        }
        for (auto& listener : state->listeners) {
            if (matches(*listener)) {
                listener->owner = {};
            }
        }
    }

    std::shared_ptr<State> state;
};

using Event = EventOf<>;

} // namespace engine
