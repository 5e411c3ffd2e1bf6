/*
 * Builds the templates that a mission's jets, bosses, missiles and airstrike are made from, and
 * keeps them in one static kit. Get hands back the cached kit while its first missile template is
 * alive; otherwise it loads the tuning and rebuilds missiles, jets, airstrike and bosses in that
 * order. Jets, bosses and missiles get a root with tag, layer and body, then visuals from
 * CombatModels, and last the components that point at those objects. The movement settings are
 * passed on by plain pointer, so they have to outlive the templates.
 */
#include "content/combat/CombatTemplates.h"

#include <memory>
#include <string>

#include "content/AudioContent.h"
#include "content/combat/CombatContent.h"
#include "content/combat/CombatLayers.h"
#include "content/combat/CombatModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/AudioClipPlayer.h"
#include "game/combat/AIJetMove.h"
#include "game/combat/AIMissileReadyIndicator.h"
#include "game/combat/BossJet.h"
#include "game/combat/BossJetLibrary.h"
#include "game/combat/BossMinionJet.h"
#include "game/combat/BossPart.h"
#include "game/combat/CombatTags.h"
#include "game/combat/DestructibleSmoke.h"
#include "game/combat/EnemyJet.h"
#include "game/combat/EnemyObstacleDetector.h"
#include "game/combat/EnemyTargetLock.h"
#include "game/combat/HelperJet.h"
#include "game/combat/Projectile.h"
#include "game/combat/SupportJet.h"
#include "game/levels/DetectionTool.h"
#include "game/levels/PathDetector.h"
#include "game/levels/ResetZ.h"
#include "game/player/Airstrike.h"
#include "game/player/HealthBar.h"

namespace Varnel::Content
{

namespace
{

// Fill colours of the health bars: red for hostile jets, cyan for friendly ones and amber for boss
// parts.
const Engine::Color HostileBar{1.0f, 0.3f, 0.22f, 1.0f};
const Engine::Color FriendlyBar{0.3f, 0.9f, 1.0f, 1.0f};
const Engine::Color PartBar{1.0f, 0.72f, 0.2f, 1.0f};

struct Kit
{
    // Get returns the address of this member, so a caller's pointer stays the same across rebuilds
    // while the contents behind it are replaced.
    CombatKit kit;
    std::unique_ptr<Combat::BossJetLibrary> bosses;
    // The first template made: while it lives, every template of the kit does.
    Engine::Handle<Engine::GameObject> sentinel;
};

// Created on first use and kept until the program ends, so the kit and the boss library survive
// the loss of the templates they point at.
Kit& TheKit()
{
    static Kit kit;
    return kit;
}

// A lock marker under `parent` with its animation component; none for friends.
Combat::EnemyTargetLock* AddLock(Engine::GameObject& parent, float size,
                                 const CombatContent::Targeting& targeting)
{
    // This is the marker's outer node, which starts switched off. Putting the lock component there
    // lets it change the scale without touching the reticle's own size below.
    Engine::GameObject* marker = CombatModels::AddLockMarker(parent, size);
    return &marker->AddConfigured<Combat::EnemyTargetLock>(
        [&](Combat::EnemyTargetLock& lock)
        {
            lock.localScaleMultiplierRange = targeting.lockScaleRange;
            lock.lockTime = targeting.lockTime;
        });
}

void AddHealthBar(Engine::GameObject& parent, Combat::Destructible& watched, float height, float width,
                  const Engine::Color& colour)
{
    Engine::Transform* fill = CombatModels::AddHealthBar(parent, width, 0.32f, colour);
    // The model builder returns the fill's pivot, so the whole bar is one level up. Moving the
    // pivot itself would pull the fill off its track; it is used only if there is no parent.
    Engine::GameObject& bar = fill->Owner().Parent() ? *fill->Owner().Parent() : fill->Owner();
    bar.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    bar.AddConfigured<HealthBar>(
        [&](HealthBar& health)
        {
            health.fillBar = fill;
            health.destructible = &watched;
        });
}

// The emitter starts with a rate of zero, so an undamaged object shows no smoke. The component
// sits on the parent and is given both the object to watch and the emitter to drive.
void AddSmoke(Engine::GameObject& parent, Combat::Destructible& watched, float scale)
{
    Engine::ParticleSystem* smoke = CombatModels::AddSmoke(parent, scale);
    parent.AddConfigured<Combat::DestructibleSmoke>(
        [&](Combat::DestructibleSmoke& s)
        {
            s.destructible = &watched;
            s.particles = smoke;
        });
}

// A sensor ahead of the jet and a free-path probe with four arms: the jet dodges what
// the sensor meets, towards the first free place an arm finds.
void AddObstacleAvoidance(Engine::GameObject& root, Combat::AIJetMove& mover, ShipMovementSettings* movement)
{
    // The detector detaches the probe into the world at start, so it moves back with the course itself.
    Engine::GameObject* probe = Engine::GameObject::Create("Path Probe", &root);
    // After CombatLayers::Apply, Default is the only one of the named layers that Sensor still
    // meets. Without this layer the arms and the sensor would also react to jets, including the
    // one that carries them.
    probe->SetLayer(CombatLayers::Sensor);
    probe->AddComponent<ResetZ>();
    PathDetector& detector =
        probe->AddConfigured<PathDetector>([&](PathDetector& d) { d.settings = movement; });
    // One arm for each direction across the flight path: right, left, up and down. Each tool is
    // told its own axis.
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& axis : axes)
    {
        Engine::GameObject* arm = Engine::GameObject::Create("Probe Arm", probe);
        arm->SetLayer(CombatLayers::Sensor);
        arm->AddComponent<Engine::Rigidbody>();
        Engine::Collider::AddSphere(*arm, 1.5f);
        arm->AddConfigured<DetectionTool>([&](DetectionTool& tool) { tool.axis = axis; });
    }
    // The arms are children, so they go to rest with the probe until it is switched on.
    probe->SetActive(false);
    Engine::GameObject* sensor = Engine::GameObject::Create("Obstacle Sensor", &root);
    sensor->SetLayer(CombatLayers::Sensor);
    sensor->GetTransform().SetLocalPosition({0.0f, 0.0f, 14.0f});
    // A body of its own, so what the sensor meets is told to the sensor and not to the jet.
    sensor->AddComponent<Engine::Rigidbody>();
    // Centred 14 ahead and 16 deep, the box covers z = 6 to 22 in front of the jet. The offset and
    // the depth belong together: a deeper box at the same offset would reach back towards the jet.
    Engine::Collider::AddBox(*sensor, {5.0f, 3.0f, 16.0f});
    sensor->AddConfigured<Combat::EnemyObstacleDetector>(
        [&](Combat::EnemyObstacleDetector& d)
        {
            d.aiMover = &mover;
            d.detector = &detector;
        });
}

// Adds the movement component and returns it as the base type, so the callers can wire any mover
// derived from AIJetMove in the same way. The mover gets the pivot apart from the root, because
// the visible model hangs under the pivot while body and collider are on the root.
template <typename Mover = Combat::AIJetMove>
Combat::AIJetMove& AddMover(Engine::GameObject& root, Engine::Transform& pivot,
                            ShipMovementSettings* movement, const glm::vec2& distance, float gain,
                            float hopTime)
{
    return root.AddConfigured<Mover>(
        [&](Mover& move)
        {
            move.settings = movement;
            move.pivot = &pivot;
            move.minMaxDistanceFromPlayer = distance;
            move.offsetSpeedCompensationMultiplier = gain;
            move.switchPositionTime = hopTime;
        });
}

// One builder for all jets: the Jet type sets the behaviour, Mover the flight, and hostile picks
// the tag, layer, missile, bar colour and lock marker. Types derived from EnemyJet have to be
// built with hostile true, as their missileLock would be null otherwise. Effects, light, mover and
// lock are made before the jet component because it and its helpers store pointers to them.
template <typename Jet, typename Mover = Combat::AIJetMove>
const Engine::GameObject* BuildJet(const CombatContent::Jet& tuning, const std::string& name, bool hostile,
                                   ShipMovementSettings* movement, const CombatContent::Targeting& targeting)
{
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(name);
    root->SetTag(hostile ? std::string(Combat::CombatTags::Enemy) : std::string("Friendly"));
    root->SetLayer(hostile ? CombatLayers::Enemy : CombatLayers::Friendly);
    root->AddComponent<Engine::Rigidbody>();
    const float scale = tuning.scale;
    // The root is not scaled, so the scale is multiplied in here. The box takes only 80 percent of
    // the span, which leaves the wing tips outside it: span 10, length 12 and scale 1.5 give 12 by
    // 2.4 by 18.
    Engine::Collider::AddBox(*root,
                             {tuning.look.wingSpan * scale * 0.8f, 1.6f * scale, tuning.look.length * scale});
    root->AddComponent<ResetZ>();
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot", root);
    CombatModels::AddJetModel(*pivot, tuning.look, scale);
    Engine::GameObject* explosion = CombatModels::AddExplosion(*root, scale);
    // Placed at the nose and hung under the pivot, so the light follows the model as the pivot
    // turns.
    Engine::GameObject* ready =
        CombatModels::AddReadyIndicator(*pivot, {0.0f, 0.45f * scale, tuning.look.length * 0.5f * scale});
    Combat::AIJetMove& mover =
        AddMover<Mover>(*root, pivot->GetTransform(), movement, tuning.minMaxDistanceFromPlayer,
                        tuning.offsetSpeedCompensationMultiplier, tuning.switchPositionTime);
    // Friendly jets get no marker, and the null pointer is not used for them further down.
    Combat::EnemyTargetLock* lock =
        hostile ? AddLock(*root, tuning.look.wingSpan * scale * 1.2f, targeting) : nullptr;
    Jet& jet = root->AddConfigured<Jet>(
        [&](Jet& j)
        {
            j.jetExplosionParticleSystem = explosion;
            j.m_fireRate = tuning.fireRate;
            j.damageMultiplier = tuning.damageMultiplier;
            j.healthMultiplier = tuning.healthMultiplier;
            j.projectileId =
                hostile ? Combat::ProjectileName::EnemyMissile : Combat::ProjectileName::FriendlyMissile;
            // Decided at compile time: for a jet type that does not derive from EnemyJet the
            // assignment is dropped, so such a type needs no missileLock member. An ordinary if
            // would still have to compile for it.
            if constexpr (std::is_base_of_v<Combat::EnemyJet, Jet>)
            {
                j.missileLock = lock;
            }
        });
    root->AddConfigured<Combat::AIMissileReadyIndicator>(
        [&](Combat::AIMissileReadyIndicator& indicator)
        {
            indicator.aI = &jet;
            indicator.indicator = ready;
        });
    // Height and width follow the jet's scale but the bar's thickness does not: at scale 1.5 the
    // bar floats 3.6 above the root and is 6 wide, still 0.32 high.
    AddHealthBar(*root, jet, 2.4f * scale, 4.0f * scale, hostile ? HostileBar : FriendlyBar);
    AddSmoke(*root, jet, scale);
    AddObstacleAvoidance(*root, mover, movement);
    return root;
}

// An airstrike has no model, body or collider here, only its component with the tuned timing and
// fire ranges.
const Engine::GameObject* BuildAirstrike(const CombatContent::Airstrike& tuning)
{
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("Airstrike");
    root->AddConfigured<Airstrike>(
        [&](Airstrike& strike)
        {
            strike.lifeTime = tuning.lifeTime;
            strike.fireFrequency = tuning.fireFrequency;
            strike.xAxisFireRange = {tuning.xAxisFireRange.x, tuning.xAxisFireRange.y};
            strike.zAxisFireRange = {tuning.zAxisFireRange.x, tuning.zAxisFireRange.y};
        });
    return root;
}

// The root has no collider, lock or health bar of its own; these belong to the parts, each a
// separate destructible with its own blast and smoke. The parts hang under the pivot with the hull
// and so move with it. The root is tagged Boss and the parts carry the enemy tag, though all are
// on the Enemy layer.
const Engine::GameObject* BuildBoss(const CombatContent::Boss& tuning, int style,
                                    ShipMovementSettings* movement, const CombatContent::Targeting& targeting)
{
    Engine::GameObject* root = Engine::GameObject::CreateTemplate("Boss " + tuning.name);
    root->SetTag("Boss");
    root->SetLayer(CombatLayers::Enemy);
    root->AddComponent<Engine::Rigidbody>();
    root->AddComponent<ResetZ>();
    Engine::GameObject* pivot = Engine::GameObject::Create("Pivot", root);
    CombatModels::AddBossHull(*pivot, tuning, style);
    Engine::GameObject* explosion = CombatModels::AddExplosion(*root, 3.0f);
    std::vector<Combat::Destructible*> parts;
    for (std::size_t i = 0; i < tuning.parts.size(); ++i)
    {
        Engine::GameObject* part = Engine::GameObject::Create("Part " + std::to_string(i + 1), pivot);
        part->SetTag(std::string(Combat::CombatTags::Enemy));
        part->SetLayer(CombatLayers::Enemy);
        // The position is local to the pivot, in the same unscaled units as the hull mesh, so part
        // positions have to fit the hull style chosen by the boss's index.
        part->GetTransform().SetLocalPosition(tuning.parts[i]);
        CombatModels::AddBossPartModel(*part, tuning, style);
        Engine::Collider::AddSphere(*part, 1.8f);
        Engine::GameObject* blast = CombatModels::AddExplosion(*part, 1.4f);
        Combat::EnemyTargetLock* lock = AddLock(*part, 4.0f, targeting);
        Combat::BossPart& hittable = part->AddConfigured<Combat::BossPart>(
            [&](Combat::BossPart& p)
            {
                p.onDeathParticleEffect = blast;
                p.missileLock = lock;
            });
        AddHealthBar(*part, hittable, 2.6f, 3.0f, PartBar);
        AddSmoke(*part, hittable, 1.2f);
        parts.push_back(&hittable);
    }
    // The boss tuning is not consulted for the offset compensation; a fixed 1.0 goes where jets
    // pass their own multiplier.
    Combat::AIJetMove& mover = AddMover(*root, pivot->GetTransform(), movement,
                                        tuning.minMaxDistanceFromPlayer, 1.0f, tuning.switchPositionTime);
    (void)mover;
    // Has to follow the loop, since the list of parts must be complete when it is assigned.
    root->AddConfigured<Combat::BossJet>(
        [&](Combat::BossJet& boss)
        {
            boss.jetExplosionParticleSystem = explosion;
            boss.m_fireRate = tuning.fireRate;
            boss.damageMultiplier = tuning.damageMultiplier;
            boss.healthMultiplier = tuning.partHealthMultiplier;
            boss.burstRate = tuning.burstRate;
            boss.burstAmountMultiplier = tuning.burstAmountMultiplier;
            boss.parts = parts;
        });
    return root;
}

// The tag in the tuning decides whom the missile can hit. With the player's projectile tag it
// passes the Player and Friendly layers; any other tag puts it on the EnemyProjectile layer, which
// passes Enemy but meets both of the others.
const Engine::GameObject* BuildMissile(const CombatContent::Missile& tuning)
{
    Engine::GameObject* root =
        Engine::GameObject::CreateTemplate("Missile " + std::to_string(static_cast<int>(tuning.id)));
    const bool player = tuning.tag == Combat::CombatTags::PlayerProjectile;
    root->SetTag(tuning.tag);
    root->SetLayer(player ? CombatLayers::PlayerProjectile : CombatLayers::EnemyProjectile);
    root->AddComponent<Engine::Rigidbody>();
    Engine::Collider::AddSphere(*root, 0.6f);
    root->AddComponent<ResetZ>();
    CombatModels::AddMissileModel(*root, tuning);
    Engine::GameObject* trail = CombatModels::AddTrail(*root, tuning);
    Engine::GameObject* impact = CombatModels::AddImpact(*root, tuning.trail);
    Engine::GameObject* sound = Engine::GameObject::Create("Launch Sound", root);
    sound->AddComponent<Engine::AudioSource>();
    auto& clips = sound->AddConfigured<Audio::AudioClipPlayer>(
        [](Audio::AudioClipPlayer& p)
        {
            // The clip player must not sound when a missile is merely created or switched on; the
            // projectile holds a pointer to it for the launch.
            p.playOnAwake = false;
            p.settings = AudioContent::Instance().Settings();
        });
    root->AddConfigured<Combat::Projectile>(
        [&](Combat::Projectile& p)
        {
            p.id = tuning.id;
            p.speed = tuning.speed;
            p.lifeTime = tuning.lifeTime;
            p.seekMinRange = tuning.seekMinRange;
            p.trails = trail;
            p.impact = impact;
            p.clipPlayer = &clips;
        });
    // Missiles are the only templates here whose root is switched off, and this comes last, after
    // all components are in place.
    root->SetActive(false);
    return root;
}

} // namespace

// Returns null if the content cannot be loaded, so callers have to check; the next call then tries
// again. The movement settings count only when the kit is built: while a cached kit is alive, a
// different pointer passed here has no effect.
const CombatKit* CombatTemplates::Get(ShipMovementSettings* movement)
{
    Kit& kit = TheKit();
    // The handle tests false once its object is destroyed. That single check covers the whole kit,
    // which holds only if the templates are destroyed together.
    if (kit.sentinel)
    {
        return &kit.kit;
    }
    CombatContent& content = CombatContent::Instance();
    if (!content.EnsureLoaded())
    {
        return nullptr;
    }
    // Drops the pointers to the previous templates before the lists are filled again. Without it
    // the new entries would queue up behind dead ones.
    kit.kit = CombatKit{};
    for (const CombatContent::Missile& missile : content.missiles)
    {
        kit.kit.missiles.push_back(BuildMissile(missile));
        // Missiles and counts run in parallel, so entry i of one belongs to entry i of the other.
        kit.kit.missileCounts.push_back(missile.count);
    }
    // Needs at least one missile in the content, because front() on an empty vector is undefined.
    // The cast only lets the handle refer to the object; the template is not changed through it.
    kit.sentinel = const_cast<Engine::GameObject*>(kit.kit.missiles.front());
    for (const CombatContent::Jet& enemy : content.enemies)
    {
        kit.kit.enemies.push_back(
            BuildJet<Combat::EnemyJet>(enemy, "Enemy " + enemy.name, true, movement, content.targeting));
    }
    // Minions fly like the nimblest enemy type.
    const CombatContent::Jet& minion = content.enemies.front();
    kit.kit.minions.push_back(
        BuildJet<Combat::BossMinionJet>(minion, "Minion " + minion.name, true, movement, content.targeting));
    kit.kit.friendly = BuildJet<Combat::HelperJet>(content.friendly, "Friendly " + content.friendly.name,
                                                   false, movement, content.targeting);
    // The boosters' help: a wingman that leaves after a while, and the bombers' strike.
    kit.kit.supportJet = BuildJet<Combat::HelperJet, Combat::SupportJet>(
        content.friendly, "Support " + content.friendly.name, false, movement, content.targeting);
    kit.kit.airstrike = BuildAirstrike(content.airstrike);
    // One library for the run: boss objectives keep pointing at it across rebuilds.
    if (!kit.bosses)
    {
        kit.bosses = std::make_unique<Combat::BossJetLibrary>();
        kit.bosses->SetName("Boss Jet Library");
    }
    // The library outlives its templates, so the old pointers have to go before new ones are
    // added. Index i in the library then matches boss i in the content.
    kit.bosses->templates.clear();
    for (std::size_t i = 0; i < content.bosses.size(); ++i)
    {
        // The index doubles as the hull style, so the first three bosses get the three different
        // looks and a fourth repeats the first.
        kit.bosses->templates.push_back(
            BuildBoss(content.bosses[i], static_cast<int>(i), movement, content.targeting));
    }
    // The kit was reset above, so this pointer has to be set again on each rebuild even though the
    // library is the same one. The kit only refers to it; the static holder owns it.
    kit.kit.bosses = kit.bosses.get();
    return &kit.kit;
}

} // namespace Varnel::Content
