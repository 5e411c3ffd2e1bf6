#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

class Booster;

// Uses one owned booster; the button is enabled only while one is owned.
class UseBooster : public Engine::Component
{
public:
    // Authored.
    Booster* booster = nullptr;
    Engine::Text* count = nullptr;
    Engine::Button* m_Btn = nullptr;

    void Start() override;
    void Set(Booster* value);
    void HandleOnClick();
};

} // namespace Varnel
