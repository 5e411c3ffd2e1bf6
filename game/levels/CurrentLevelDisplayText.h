#pragma once

#include "engine/core/Component.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Text.h"

namespace Varnel
{

// Shows the selected level's mission type each time it is enabled.
class CurrentLevelDisplayText : public Engine::Component
{
public:
    Engine::Text* number = nullptr;

    void OnEnable() override;
    void RemapReferences(const Engine::ReferenceMap& map) override { map.Remap(number); }
};

} // namespace Varnel
