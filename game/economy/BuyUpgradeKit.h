#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Varnel
{

class UpgradeKit;

// A shop row of one upgrade kit: tier, title, contents and price, with a BUY button.
class BuyUpgradeKit : public Engine::Component
{
public:
    // Authored.
    Engine::Text* cost = nullptr;
    Engine::Text* kitName = nullptr;
    Engine::Text* tierText = nullptr;
    Engine::Text* contents = nullptr; // what the kit holds, in words
    Engine::Button* m_Btn = nullptr;
    UpgradeKit* kit = nullptr;

    // Start: shows the authored kit, and buys it on a click.
    void Start() override;
    void Set(UpgradeKit* value);
    void HandleOnClick();

    void RemapReferences(const Engine::ReferenceMap& map) override;
};

} // namespace Varnel
