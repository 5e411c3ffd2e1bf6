#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

// The cockpit's missile count: the number and a bar 16 reference pixels wide per
// missile. The combat controller's missile update is to be subscribed to
// HandleOnPlayerMissilesUpdated; until then the meter keeps its authored look.
class PlayerMissileMeter : public Engine::Component
{
public:
    // Authored.
    Engine::Image* missileMeter = nullptr; // a fixed-size element (equal anchors)
    Engine::Text* missileCount = nullptr;

    static constexpr float WidthPerMissile = 16.0f; // reference pixels

    void RemapReferences(const Engine::ReferenceMap& map) override;

    void HandleOnPlayerMissilesUpdated(int count);
};

} // namespace Varnel
