#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/engine/coroutine.h"
#include "platform/engine/sequence_frames.h"

namespace kunai {

class Scheduler;

// Names one started sequence. Stopping a finished (or never started) sequence does nothing.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    SequenceHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    bool IsRunning() const;
    void Stop() {
        // A default handle names nothing; units stop theirs many times a frame.
        if (m_generation != 0)
            StopNamed();
    }
    explicit operator bool() const { return m_generation != 0; }
    bool operator==(const SequenceHandle&) const = default;

    std::uint32_t slot() const { return m_slot; }
    std::uint32_t generation() const { return m_generation; }

  private:
    void StopNamed() const;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

// A timed sequence: a coroutine that co_awaits WaitGame, WaitReal or NextFrame. Nothing runs until the
// scheduler starts it; parameters must be taken by value because the caller's frame is gone after the
// first wait.
class Sequence {
  public:
    struct promise_type {
        SequenceHandle self;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        static void* operator new(std::size_t size) { return sequence_frames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            sequence_frames::Release(frame, size);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : m_handle(handle) {}
    Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Sequence() {
        if (m_handle)
            m_handle.destroy();
    }

    // The scheduler takes over the coroutine frame.
    Handle Release() { return std::exchange(m_handle, {}); }

  private:
    Handle m_handle;
};

enum class WaitKind { Game, Real, Frame };

// A plain function and what it works on, called once when its wait is over: the work of a sequence that
// waits once and makes one call, without a coroutine frame, for the waits a unit starts every frame.
struct DelayedCall {
    void (*run)(void* context) = nullptr;
    void* context = nullptr;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time.
inline WaitAwaiter WaitGame(double seconds) {
    return {WaitKind::Game, seconds};
}
// Waits this many seconds of real time, unaffected by the time scale.
inline WaitAwaiter WaitReal(double seconds) {
    return {WaitKind::Real, seconds};
}
// Waits until the next frame.
inline WaitAwaiter NextFrame() {
    return {WaitKind::Frame, 0};
}

}  // namespace kunai
