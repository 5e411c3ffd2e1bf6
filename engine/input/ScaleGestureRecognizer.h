#pragma once

#include "engine/input/GestureRecognizer.h"

namespace Engine
{

// Two fingers moving apart or together (the first two followed), or the mouse wheel.
// ScaleMultiplier() is the change of this update: the ratio of the finger distance to
// the previous update's (above 1 when spreading), 1 when nothing changed.
// Began once the distance has changed by thresholdRatio, Executing on every later
// change, Ended when a finger lifts. A wheel notch gives Began and Executing at once
// (wheelStep per notch, above 1 for notches away from the user) and the first frame
// without wheel movement ends it.
class ScaleGestureRecognizer : public GestureRecognizer
{
public:
    float ScaleMultiplier() const { return m_ScaleMultiplier; }

    void Process(const InputFrame& frame) override;
    void Reset() override;

    float thresholdRatio = 0.05f;
    float wheelStep = 1.1f;

private:
    enum class Source
    {
        None,
        Touch,
        Wheel
    };

    void ProcessTouches(const Touch& first, const Touch& second);
    void ProcessWheel(const InputFrame& frame);
    void End(glm::vec2 focus);

    Source m_Source = Source::None;
    float m_ScaleMultiplier = 1.0f;
    float m_ReferenceDistance = 0.0f; // pixels at the last reported update
};

} // namespace Engine
