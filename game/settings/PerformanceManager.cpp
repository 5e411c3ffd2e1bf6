#include "game/settings/PerformanceManager.h"

#include "engine/core/Time.h"

namespace Varnel::Performance
{

void PerformanceManager::Awake()
{
    m_Instance = this;
}

void PerformanceManager::Update()
{
    if (Engine::Time::TimeSinceLevelLoad() < timeToStabilize)
    {
        return;
    }
    const auto now = static_cast<float>(Engine::Time::RealTime());
    if (!m_Measuring)
    {
        // The first window starts with the first counted frame: a window ending in the
        // past would report one frame's count as the rate, and keep doing so each frame
        // until the windows caught up with the clock.
        m_Measuring = true;
        m_FpsNextPeriod = now + fpsMeasurePeriod;
    }
    ++m_FpsAccumulator;
    if (now > m_FpsNextPeriod)
    {
        m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
        OnFpsUpdated.Raise(static_cast<float>(m_CurrentFps));
    }
}

void PerformanceManager::OnDestroy()
{
    OnFpsUpdated.Clear();
    OnFpsUpdated.Add([](float) {});
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

} // namespace Varnel::Performance
