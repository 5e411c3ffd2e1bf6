#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Transform.h"

namespace Varnel
{

class OneDirectionObstacle;

// One stretch of course. Its other contents (terrain, furniture, the midpoint trigger
// tagged "Scene Piece Midpoint") are authored on the piece's children.
class ScenePiece : public Engine::Component
{
public:
    // Where the next piece begins: a child of the piece. Required.
    Engine::Transform* nextSpawnPoint = nullptr;

    // Each time the piece comes out of the pool its travelling obstacles start again
    // from their authored places (they switch themselves off at their disablers).
    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<OneDirectionObstacle*> m_Movers;
    bool m_MoversFound = false;
};

} // namespace Varnel
