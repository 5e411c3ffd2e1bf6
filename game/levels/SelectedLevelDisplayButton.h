#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ReferenceMap.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The main screen's button naming the selected scene and level: "3 / 6 - COMBAT".
class SelectedLevelDisplayButton : public Engine::Component
{
public:
    Engine::Image* icon = nullptr; // optional
    Engine::Text* number = nullptr;
    Engine::Text* description = nullptr;

    void Start() override;
    void OnDestroy() override;
    void ShowLevel();
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::EventToken m_Subscription = 0;
    bool m_Subscribed = false;
};

} // namespace Varnel
