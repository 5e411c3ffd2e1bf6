#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "content/combat/CombatContent.h"
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace Engine
{
class GameObject;
class Material;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Varnel::Content
{

// The look of air combat, built in code: jets, boss hulls and their parts, missiles with
// trails, lock markers, explosions and smoke. Only meshes, materials and effects; the
// behaviour is wired by the template builder.
class CombatModels
{
public:
    // A material kept for the whole run.
    static Engine::Material* NewMaterial(const std::string& name, const Engine::Color& color, bool unlit,
                                         bool doubleSided = false);
    static void AddMesh(Engine::GameObject& object, const Engine::MeshPtr& mesh, Engine::Material* material);

    // A jet model under `parent`, nose along +z, scaled.
    static Engine::GameObject* AddJetModel(Engine::GameObject& parent, const CombatContent::JetLook& look,
                                           float scale);
    // The hull of a boss, one of three looks by index (manta, hornet, titan).
    static void AddBossHull(Engine::GameObject& parent, const CombatContent::Boss& boss, int style);
    // The visible body of a boss part at its local position: a turret pod in the boss's colours.
    static void AddBossPartModel(Engine::GameObject& part, const CombatContent::Boss& boss, int style);

    // An inactive lock reticle (four corner brackets facing the camera), `size` across at scale 1.
    static Engine::GameObject* AddLockMarker(Engine::GameObject& parent, float size);
    // An inactive glowing light at `position`: the jet is about to fire.
    static Engine::GameObject* AddReadyIndicator(Engine::GameObject& parent, const glm::vec3& position);
    // An inactive fireball with debris, played when switched on.
    static Engine::GameObject* AddExplosion(Engine::GameObject& parent, float scale);
    // Grey smoke whose rate the owner sets (0 at start).
    static Engine::ParticleSystem* AddSmoke(Engine::GameObject& parent, float scale);
    // A flat bar above an object: returns the fill node, scaled along x by the fraction.
    static Engine::Transform* AddHealthBar(Engine::GameObject& parent, float width, float height,
                                           const Engine::Color& fill);

    // The missile body, its smoke trail and its impact flash (children of `missile`).
    static void AddMissileModel(Engine::GameObject& missile, const CombatContent::Missile& look);
    static Engine::GameObject* AddTrail(Engine::GameObject& missile, const CombatContent::Missile& look);
    static Engine::GameObject* AddImpact(Engine::GameObject& missile, const Engine::Color& color);
};

} // namespace Varnel::Content
