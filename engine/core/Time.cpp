/*
 * Advances the game and real clocks by one frame's real seconds and puts them back to their
 * start-up values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine
{

void Time::BeginFrame(double realDeltaSeconds)
{
    m_InFrame = true;
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    m_RealTime += realDeltaSeconds;
    m_UnscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    // The cap comes before the scale: a 0.5 s stall at scale 2 gives 0.1 * 2 = 0.2 s.
    m_DeltaTime = std::min(static_cast<float>(realDeltaSeconds), MaxDeltaTime) * m_TimeScale;
    m_GameTime += m_DeltaTime;
}

void Time::Reset()
{
    m_GameTime = 0.0;
    m_RealTime = 0.0;
    m_LevelLoadGameTime = 0.0;
    m_DeltaTime = 0.0f;
    m_UnscaledDeltaTime = 0.0f;
    m_FixedDeltaTime = 1.0f / 60.0f;
    m_TimeScale = 1.0f;
    m_FrameCount = 0;
    m_InFrame = false;
}

} // namespace Engine
