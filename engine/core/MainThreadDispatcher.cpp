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
    std::vector<Item> batch;
    {
        std::lock_guard lock(m_Mutex);
        m_Now = std::max(m_Now, realTime);
        auto due = std::stable_partition(m_Items.begin(), m_Items.end(),
                                         [this](const Item& item) { return item.due > m_Now; });
        std::move(due, m_Items.end(), std::back_inserter(batch));
        m_Items.erase(due, m_Items.end());
    }
    std::sort(batch.begin(), batch.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Work posted by this batch waits for the next frame, so a reply never arrives
    // inside the frame that asked for it.
    for (Item& item : batch)
    {
        item.work();
    }
    return batch.size();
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
