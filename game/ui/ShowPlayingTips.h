#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel
{

class PlayingTips;

// A panel that shows a random playing tip and moves on to another every few seconds of
// game time while it is shown.
class ShowPlayingTips : public Engine::Component
{
public:
    // Authored.
    const PlayingTips* tips = nullptr;
    float frequency = 4.0f; // seconds of game time per tip
    Engine::Image* icon = nullptr;
    Engine::Text* message = nullptr;
    Engine::Text* title = nullptr;

    // Start: the rotation begins if Show was set before.
    void Start() override;

    bool Show() const { return m_Show; }
    // True with at least one tip starts the rotation; false, or no tips, stops it.
    void SetShow(bool value);

    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Sequence Rotate();
    void ShowTip();

    bool m_Show = false;
    bool m_Started = false;
};

} // namespace Varnel
