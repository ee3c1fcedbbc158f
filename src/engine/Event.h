#pragma once

#include "engine/Lifetime.h"

#include <functional>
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
        if (!state) {
            state = std::allocate_shared<State>(RecycledAllocator<State>{});
        }
        state->Sweep();
        state->listeners.push_back(std::make_unique<Listener>(
            Listener{++state->lastId, std::move(owner), std::move(action)}));
        return state->lastId;
    }

    template <class T, class Base, class Result>
    Subscription Subscribe(T* owner, Result (Base::*method)(Args...)) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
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

        void Sweep() {
            if (depth == 0) {
                std::erase_if(listeners, [](const auto& each) { return !each->owner.IsAlive(); });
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
