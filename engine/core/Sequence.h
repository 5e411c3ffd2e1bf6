#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/SequenceFramePool.h"

namespace Engine
{

// A timed sequence: a C++20 coroutine started on a component with StartSequence.
//
//   Engine::Sequence Blink()
//   {
//       for (;;) { Toggle(); co_await Engine::WaitSeconds{0.5f}; }
//   }
//
// It runs at once up to its first wait, then resumes in the sequence phase of later
// frames. It stops when its component is disabled or destroyed. Awaiting another
// Sequence runs that one to its end first.
class Sequence
{
public:
    enum class WaitKind
    {
        None,
        Frame,
        GameSeconds,
        RealSeconds,
        Until
    };

    struct promise_type
    {
        WaitKind waitKind = WaitKind::None;
        double waitUntilTime = 0.0;
        std::uint64_t waitFrame = 0;
        std::function<bool()> waitCondition;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        // Frames come from a pool: starting a sequence in the middle of play allocates nothing.
        static void* operator new(std::size_t size) { return SequenceFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept
        {
            SequenceFramePool::Release(frame, size);
        }

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept
            {
                auto parent = finished.promise().parent;
                if (parent)
                {
                    parent.promise().child = nullptr;
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : m_Handle(handle) {}
    Sequence(Sequence&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, nullptr); }

    // co_await child: runs the child now up to its first wait; the parent resumes when
    // the child ends.
    struct ChildAwaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept
        {
            parent.promise().child = child;
            parent.promise().waitKind = WaitKind::None;
            child.promise().parent = parent;
            return child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return ChildAwaiter{m_Handle}; }
    ChildAwaiter operator co_await() && { return ChildAwaiter{m_Handle}; }

private:
    void Destroy()
    {
        if (m_Handle)
        {
            m_Handle.destroy();
            m_Handle = nullptr;
        }
    }
    Handle m_Handle;
};

using SequenceHandle = std::uint64_t;

namespace Detail
{
void SetGameWait(Sequence::promise_type& promise, double seconds);
void SetRealWait(Sequence::promise_type& promise, double seconds);
void SetFrameWait(Sequence::promise_type& promise);
} // namespace Detail

// Resumes in the next frame's sequence phase.
struct WaitFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const { Detail::SetFrameWait(handle.promise()); }
    void await_resume() const noexcept {}
};

// Game seconds: frozen while the time scale is 0. Always at least one frame.
struct WaitSeconds
{
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const { Detail::SetGameWait(handle.promise(), seconds); }
    void await_resume() const noexcept {}
};

// Real seconds: run on while the game is paused. Always at least one frame.
struct WaitRealSeconds
{
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const { Detail::SetRealWait(handle.promise(), seconds); }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checked once per frame in
// the sequence phase.
struct WaitUntil
{
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Sequence::Handle handle)
    {
        Detail::SetFrameWait(handle.promise());
        handle.promise().waitKind = Sequence::WaitKind::Until;
        handle.promise().waitCondition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
