#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Varnel::Performance
{

// A frames-per-second meter: once the scene has settled, counts frames in half-second
// windows of real time and announces each window's rate.
class PerformanceManager : public Engine::Component
{
public:
    static constexpr float fpsMeasurePeriod = 0.5f; // real seconds per window

    // Authored: game seconds after the scene load before measuring starts.
    float timeToStabilize = 5.0f;

    // Raised once per window with the measured frames per second.
    Engine::Event<float> OnFpsUpdated;

    // Null when the scene has none.
    static PerformanceManager* Instance() { return m_Instance; }
    int CurrentFps() const { return m_CurrentFps; }

    // Awake: becomes Instance.
    void Awake() override;
    void Update() override;
    // OnDestroy: the subscribers are dropped and Instance cleared.
    void OnDestroy() override;

private:
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0.0f; // end of the current window, real seconds since start-up
    int m_CurrentFps = 0;
    bool m_Measuring = false;
    inline static PerformanceManager* m_Instance = nullptr;
};

} // namespace Varnel::Performance
