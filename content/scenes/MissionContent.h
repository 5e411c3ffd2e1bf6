#pragma once

namespace Engine
{
class GameObject;
class Material;
} // namespace Engine

namespace Varnel
{
class GameSettings;
class PurchaseUnit;
class RankUpReward;
class ShipLibrary;
class ShipManager;
class ShipMovementSettings;
namespace ShipStatSystem
{
class ShipStat;
}
namespace ObjectiveSystem
{
class ObjectiveLibrary;
}
} // namespace Varnel

namespace Varnel::Content
{

// The shared assets of the mission run: loaded once, owned by the content library.
struct MissionContent
{
    ObjectiveSystem::ObjectiveLibrary* objectives = nullptr;
    ShipMovementSettings* movement = nullptr;
    GameSettings* gameSettings = nullptr;
    PurchaseUnit* coins = nullptr;
    PurchaseUnit* gems = nullptr;
    PurchaseUnit* advert = nullptr;
    Engine::Material* jetMaterial = nullptr;
    const Engine::GameObject* defaultShip = nullptr;            // template of the default ship model
    const ShipStatSystem::ShipStat* defaultShipStats = nullptr; // from the combat content
    // The ship catalogue of content/ships.json; null when it could not be read (then the
    // jet flies the default ship above).
    ShipLibrary* ships = nullptr;
    ShipManager* shipManager = nullptr;
    // The ships of new ranks, from content/rewards.json; null when it could not be read.
    RankUpReward* rankUpReward = nullptr;

    // Loads content/objectives.json and the level catalogue, and resolves the levels'
    // objectives and rewards (idempotent). False with a log line on bad content.
    static bool Load();
    static const MissionContent& Get();
    // Forgets the pointers (the content library frees the assets).
    static void Unload();
};

} // namespace Varnel::Content
