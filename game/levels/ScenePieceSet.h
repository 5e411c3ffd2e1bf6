#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"

namespace Varnel
{

// A group of obstacles inside a piece that faces either way at random each time its
// piece comes out of the pool, so recycled pieces vary.
class ScenePieceSet : public Engine::Component
{
public:
    Engine::GameObject* obstacles = nullptr; // authored; not read

    // Turned by 0 or 180 degrees about y, with equal chance.
    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map.Remap(obstacles); }
};

} // namespace Varnel
