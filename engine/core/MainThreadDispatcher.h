#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

// Runs completions of asynchronous services on the main thread, once per frame,
// before physics. Any thread may post; a delay counts in real seconds of the engine's
// real-time clock, so tests with a hand-driven clock decide when a reply arrives.
class MainThreadDispatcher
{
public:
    using Work = std::function<void()>;

    static MainThreadDispatcher& Instance();

    // Due work runs in the order of (due time, posting order).
    void Post(Work work, double delayRealSeconds = 0.0);

    // Runs the work due at or before realTime; work it posts waits for the next call.
    // Returns how many ran.
    std::size_t RunDue(double realTime);

    std::size_t PendingCount() const;
    // Drops pending work and restarts the clock at 0 (the engine's clocks were reset).
    void Clear();

    void SetMainThread(std::thread::id id) { m_MainThread = id; }
    bool IsMainThread() const { return std::this_thread::get_id() == m_MainThread; }
    std::thread::id MainThread() const { return m_MainThread; }

    // The real time the dispatcher last saw; Post measures delays from it.
    double Now() const;

private:
    struct Item
    {
        double due;
        std::uint64_t sequence;
        Work work;
    };

    mutable std::mutex m_Mutex;
    std::vector<Item> m_Items;
    std::vector<Item> m_Batch; // main thread only: the work RunDue is running
    bool m_Running = false;
    std::uint64_t m_NextSequence = 0;
    double m_Now = 0.0;
    std::thread::id m_MainThread = std::this_thread::get_id();
};

} // namespace Engine
