#pragma once

#include "engine/Lifetime.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// `co_await NextFrame{}` lets exactly one frame pass.
struct NextFrame {};
/// `co_await EndOfFrame{}` resumes after the late steps of this frame.
struct EndOfFrame {};
/// `co_await Seconds{1.5}` waits on game time, and for at least one frame.
struct Seconds {
    double length;
};
/// `co_await UntilWoken{}` waits, for at least one frame, until `RoutineHandle::Wake`.
struct UntilWoken {};

struct RoutineState;

/// A function that runs across frames; see `Component::StartRoutine`. One routine may `co_await`
/// another. Take arguments by value, and write a routine as a member function, not as a lambda:
/// it then also ends with its own object when it is hosted on another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Resume {
        std::coroutine_handle<> next;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next;
        }
        void await_resume() const noexcept {}
    };

    struct Call {
        Frame inner;
        bool await_ready() const noexcept { return false; }
        Frame await_suspend(Frame outer) const noexcept;
        void await_resume() const;
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args> explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Lifetime*>) {
                owner = self;
            }
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Resume final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(UntilWoken);
        Call await_transform(Routine&& inner) { return {inner.frame}; }

        Owner owner = Owner::Forever();
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) {
            frame.destroy();
        }
    }

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

/// A started routine and what it waits for.
struct RoutineState {
    RoutineState(Routine routine, Owner host);

    bool IsOver() const { return stopped || !host.IsAlive() || !current.promise().owner.IsAlive(); }
    void Resume();

    Routine routine;
    /// The innermost of the routines that await one another.
    Routine::Frame current;
    Owner host;
    double wakeTime = 0;
    std::int64_t wakeFrame = 0;
    bool atEndOfFrame = false;
    bool stopped = false;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;
    /// Makes a routine that waits on game time or `UntilWoken` due in this frame's pass of the
    /// routines, or in the next frame's once that ran, as a wait for the next frame made in the
    /// frame before would be. One that waits for the end of a frame is left alone.
    void Wake() const;

private:
    std::weak_ptr<RoutineState> state;
};

} // namespace engine
