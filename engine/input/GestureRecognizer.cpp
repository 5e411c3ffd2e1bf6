/*
 * Stores the state and motion that a recognizer publishes. SetMotion must come before Report,
 * because handlers read the motion while Report raises StateUpdated.
 */
#include "engine/input/GestureRecognizer.h"

namespace Engine
{

void GestureRecognizer::Reset()
{
    m_State = GestureState::Possible;
    m_Delta = glm::vec2(0.0f);
    m_Velocity = glm::vec2(0.0f);
}

void GestureRecognizer::Report(GestureState state)
{
    m_State = state;
    StateUpdated.Raise(*this);
}

void GestureRecognizer::SetMotion(glm::vec2 focus, glm::vec2 delta, glm::vec2 velocity)
{
    m_Focus = focus;
    m_Delta = delta;
    m_Velocity = velocity;
}

} // namespace Engine
