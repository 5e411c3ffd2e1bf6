#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/GestureState.h"
#include "engine/input/InputFrame.h"

namespace Engine
{

// Turns the frames of input into a gesture with states. Each state update raises
// StateUpdated with the recognizer, whose state, movement and velocity describe that
// update. Register recognizers with the GestureDispatcher to have them fed.
class GestureRecognizer
{
public:
    GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    virtual ~GestureRecognizer() = default;

    GestureState State() const { return m_State; }
    // Where the gesture happens, window pixels, origin top-left.
    glm::vec2 Focus() const { return m_Focus; }
    // Movement of this update, screen units, y up.
    float DeltaX() const { return m_Delta.x; }
    float DeltaY() const { return m_Delta.y; }
    // Screen units per second, y up (towards the top of the screen).
    float VelocityX() const { return m_Velocity.x; }
    float VelocityY() const { return m_Velocity.y; }

    virtual void Process(const InputFrame& frame) = 0;
    // Back to Possible without an update, forgetting any touches followed.
    virtual void Reset();

    Event<const GestureRecognizer&> StateUpdated;

protected:
    // Sets the state and raises StateUpdated.
    void Report(GestureState state);
    void SetMotion(glm::vec2 focus, glm::vec2 delta, glm::vec2 velocity);

private:
    GestureState m_State = GestureState::Possible;
    glm::vec2 m_Focus{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_Velocity{0.0f};
};

} // namespace Engine
