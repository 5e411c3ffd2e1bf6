#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

class Booster;
class GameManager;

// A shop row of one booster: title, escalating price, owned count and a BUY button.
class BuyBooster : public Engine::Component
{
public:
    // Authored.
    Booster* booster = nullptr;
    Engine::Text* cost = nullptr;
    Engine::Text* boosterName = nullptr;
    Engine::Text* count = nullptr;
    Engine::Button* m_Btn = nullptr;

    // Start: shows the booster and follows every balance change, booster obtained and the
    // save being read (BUY waits for it: nothing is bought into a blank record).
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Set(Booster* value);
    void HandleOnClick();

private:
    void* m_Subscribed = nullptr;
    Engine::Handle<GameManager> m_Root; // whose OnReady enables BUY
};

} // namespace Varnel
