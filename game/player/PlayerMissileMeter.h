#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class PlayerCombatController;

// The cockpit's missile count: the free player missiles as a number and a bar 16
// reference pixels wide per missile, from the jet's combat controller. Without one the
// meter keeps its authored look.
class PlayerMissileMeter : public Engine::Component
{
public:
    // Authored.
    Engine::Image* missileMeter = nullptr; // a fixed-size element (equal anchors)
    Engine::Text* missileCount = nullptr;

    static constexpr float WidthPerMissile = 16.0f; // reference pixels

    // Start: hears the jet's missile count from now on, and shows the last one known.
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerMissilesUpdated(int count);

private:
    Engine::Handle<PlayerCombatController> m_Controller;
};

} // namespace Varnel
