#pragma once

#include <vector>

namespace Engine
{
class GameObject;
}

namespace Varnel
{
class ShipMovementSettings;
namespace Combat
{
class BossJetLibrary;
}
} // namespace Varnel

namespace Varnel::Content
{

// The object templates of air combat, made from the combat content once per run (again
// after an engine reset drops every template): missiles, enemy jets, boss minions, the
// friendly wingman and the bosses with their parts.
struct CombatKit
{
    std::vector<const Engine::GameObject*> missiles; // one per missile kind of the content
    std::vector<int> missileCounts;                  // in the scene's pool, per kind
    std::vector<const Engine::GameObject*> enemies;  // easiest first
    std::vector<const Engine::GameObject*> minions;
    const Engine::GameObject* friendly = nullptr;
    const Engine::GameObject* supportJet = nullptr; // the support-jet booster's
    const Engine::GameObject* airstrike = nullptr;  // the airstrike booster's
    Combat::BossJetLibrary* bosses = nullptr;       // easiest first
};

class CombatTemplates
{
public:
    // Null when the combat content cannot be read (logged once by the reader).
    static const CombatKit* Get(ShipMovementSettings* movement);
};

} // namespace Varnel::Content
