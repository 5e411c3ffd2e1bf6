#pragma once

#include "engine/input/GestureRecognizer.h"

namespace Engine
{

// One or more fingers dragged across the screen; their mean movement is the pan.
// Updates: Began once the fingers have moved thresholdUnits from where they went
// down, Executing on every later frame with movement, Ended when the last finger
// lifts; touches lifted before the threshold give Failed. Held steering keys or a
// tilted stick pan too (Began, Executing every frame while held, Ended on release),
// at keyboardSpeed / stickSpeed times the deflection, while no finger pans.
class PanGestureRecognizer : public GestureRecognizer
{
public:
    void Process(const InputFrame& frame) override;
    void Reset() override;

    float thresholdUnits = 8.0f;  // screen units of movement before the pan begins
    float keyboardSpeed = 900.0f; // screen units per second at full deflection
    int maximumTouches = 10;      // fingers beyond this are not followed

private:
    enum class Source
    {
        None,
        Touch,
        Steering
    };

    void ProcessTouches(const InputFrame& frame);
    void ProcessSteering(const InputFrame& frame);
    void Finish();

    Source m_Source = Source::None;
    glm::vec2 m_Moved{0.0f}; // pixels since the fingers went down
};

} // namespace Engine
