#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Text;
}

namespace Varnel
{

// The mission's score, "n0" formatted, on the win and whenever shown.
class ShowCompleteLevelScore : public Engine::Component
{
public:
    Engine::Text* scoreCount = nullptr;

    void OnEnable() override { Refresh(); }
    void Start() override;
    void Refresh();
    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
