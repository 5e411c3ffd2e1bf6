#pragma once

#include <cstdint>

namespace Engine
{

// The engine's three clocks. Game time is scaled by TimeScale (0 while paused); real
// time counts from start-up and ignores the scale; the scene clock restarts at every
// scene load. Only the frame loop advances them, so a test that calls the loop by hand
// decides what time it is.
class Time
{
public:
    static double GameTime() { return m_GameTime; }
    static double RealTime() { return m_RealTime; }
    static double TimeSinceLevelLoad() { return m_GameTime - m_LevelLoadGameTime; }

    // Seconds of game time this frame (scaled, capped at MaxDeltaTime).
    static float DeltaTime() { return m_DeltaTime; }
    // Seconds of real time this frame.
    static float UnscaledDeltaTime() { return m_UnscaledDeltaTime; }
    // Seconds of game time per physics step.
    static float FixedDeltaTime() { return m_FixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { m_FixedDeltaTime = seconds; }

    static float TimeScale() { return m_TimeScale; }
    static void SetTimeScale(float scale) { m_TimeScale = scale < 0.0f ? 0.0f : scale; }

    // The frame being run, or between frames the one that runs next.
    static std::uint64_t FrameCount() { return m_FrameCount; }
    static bool InFrame() { return m_InFrame; }

    // A frame longer than this (a stall, a debugger) counts as this much game time.
    static constexpr float MaxDeltaTime = 0.1f;

    // Frame loop only.
    static void BeginFrame(double realDeltaSeconds);
    static void EndFrame()
    {
        ++m_FrameCount;
        m_InFrame = false;
    }
    static void MarkSceneLoaded() { m_LevelLoadGameTime = m_GameTime; }
    // Back to start-up: every clock at zero, scale 1.
    static void Reset();

private:
    inline static double m_GameTime = 0.0;
    inline static double m_RealTime = 0.0;
    inline static double m_LevelLoadGameTime = 0.0;
    inline static float m_DeltaTime = 0.0f;
    inline static float m_UnscaledDeltaTime = 0.0f;
    inline static float m_FixedDeltaTime = 1.0f / 60.0f;
    inline static float m_TimeScale = 1.0f;
    inline static std::uint64_t m_FrameCount = 0;
    inline static bool m_InFrame = false;
};

} // namespace Engine
