/*
 * Answers position queries from the transform registered at the moment of the call.
 */
#include "game/core/LocalPlayer.h"

#include "engine/core/Transform.h"

namespace Varnel
{

glm::vec3 LocalPlayer::Position()
{
    return m_Transform ? m_Transform->Position() : glm::vec3(0.0f);
}

} // namespace Varnel
