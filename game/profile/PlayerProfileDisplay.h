#pragma once

#include "engine/core/Component.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Varnel::Profile
{

class PlayerProfileManager;

// The profile screen's header: the player's name, rank, the meter towards the next rank
// and the lifetime score against its target. Shown again on every ready signal of the save.
class PlayerProfileDisplay : public Engine::Component
{
public:
    // Authored.
    PlayerProfileManager* manager = nullptr;
    Engine::Text* userName = nullptr;
    Engine::Text* rank = nullptr;
    Engine::Text* currentRank = nullptr;
    Engine::Text* nextRank = nullptr;
    Engine::Image* rankMeter = nullptr;
    Engine::Text* target = nullptr;

    // Start: every object of the screen exists; shows now and on each ready signal.
    void Start() override;
    void OnDestroy() override;

    void Show();
    void ShowLeaderBoards();
};

} // namespace Varnel::Profile
