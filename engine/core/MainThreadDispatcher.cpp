#include "engine/core/MainThreadDispatcher.h"

#include <algorithm>

namespace Engine
{

MainThreadDispatcher& MainThreadDispatcher::Instance()
{
    static MainThreadDispatcher instance;
    return instance;
}

void MainThreadDispatcher::Post(Work work, double delayRealSeconds)
{
    std::lock_guard lock(m_Mutex);
    m_Items.push_back(Item{m_Now + std::max(0.0, delayRealSeconds), m_NextSequence++, std::move(work)});
}

std::size_t MainThreadDispatcher::RunDue(double realTime)
{
    // The batch keeps its storage from call to call, so a frame in which something is due
    // allocates nothing (a mission frame must not). Work that runs the dispatcher itself gets
    // a batch of its own.
    std::vector<Item> nested;
    std::vector<Item>& batch = m_Running ? nested : m_Batch;
    {
        std::lock_guard lock(m_Mutex);
        m_Now = std::max(m_Now, realTime);
        // Due work moves to the batch; the rest closes up in order.
        auto kept = m_Items.begin();
        for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
        {
            if (it->due > m_Now)
            {
                if (kept != it)
                {
                    *kept = std::move(*it);
                }
                ++kept;
                continue;
            }
            batch.push_back(std::move(*it));
        }
        m_Items.erase(kept, m_Items.end());
    }
    std::sort(batch.begin(), batch.end(),
              [](const Item& a, const Item& b)
              { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
    // Work posted by this batch waits for the next frame, so a reply never arrives
    // inside the frame that asked for it.
    const bool outermost = !m_Running;
    m_Running = true;
    for (Item& item : batch)
    {
        item.work();
    }
    const std::size_t ran = batch.size();
    batch.clear();
    m_Running = !outermost;
    return ran;
}

std::size_t MainThreadDispatcher::PendingCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Items.size();
}

void MainThreadDispatcher::Clear()
{
    std::lock_guard lock(m_Mutex);
    m_Items.clear();
    m_Now = 0.0;
}

double MainThreadDispatcher::Now() const
{
    std::lock_guard lock(m_Mutex);
    return m_Now;
}

} // namespace Engine
