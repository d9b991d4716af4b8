// Waiting routines: coroutines that a component starts and the scene resumes once a frame.
//
//     Routine Blink() { Show(); co_await Wait{0.5F}; Hide(); co_await Wait{}; co_await Fade(); }
//
// A routine outlives its call, so it takes values and handles as arguments, never references.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace Tervallo::inline Engine {

/// Waits until the next frame, and then until this much scaled time has passed.
struct Wait {
    float seconds = 0;
};

enum class RoutineId : unsigned { None };

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_coroutine, other.m_coroutine);
        return *this;
    }
    ~Routine();

    /// Lets `deltaTime` pass and runs on if the wait is over. Returns whether there is more to come.
    bool Advance(float deltaTime);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct Routine::promise_type {
    float secondsToWait = 0;
    std::unique_ptr<Routine> awaited;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    static void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait wait) {
        secondsToWait = wait.seconds;
        return {};
    }
    std::suspend_always await_transform(Routine routine) {
        awaited = std::make_unique<Routine>(std::move(routine));
        return {};
    }
};

} // namespace Tervallo::inline Engine
