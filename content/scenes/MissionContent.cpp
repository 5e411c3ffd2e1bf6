/*
 * Loads the data a mission needs into one shared MissionContent, which other code reads through
 * Get. Load works in dependency order: objectives and levels, which must succeed, then currencies,
 * the default ship, the ship catalogue and the rewards that refer to them, and finally the event
 * connections. ContentLibrary owns the objects added to it, while MissionContent holds pointers to
 * them. Unload clears those pointers and the loaded flag, so the next Load builds everything
 * again.
 */
#include "content/scenes/MissionContent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/ContentLibrary.h"
#include "content/ItemCatalogue.h"
#include "content/ProfileContent.h"
#include "content/RewardCatalogue.h"
#include "content/ShipCatalogue.h"
#include "content/combat/CombatContent.h"
#include "content/course/LevelCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/NotificationCenter.h"
#include "game/economy/PurchaseUnit.h"
#include "game/economy/RewardGrant.h"
#include "game/economy/Rewardable.h"
#include "game/levels/LevelLibrary.h"
#include "game/levels/LevelScene.h"
#include "game/levels/ShipMovementSettings.h"
#include "game/mission/GameSettings.h"
#include "game/mission/MissionSeams.h"
#include "game/mission/Objective.h"
#include "game/mission/ObjectiveLibrary.h"
#include "game/profile/AchievementList.h"
#include "game/profile/PlayerProfileManager.h"
#include "game/profile/PlayerProfileRank.h"
#include "game/ships/RankUpReward.h"
#include "game/stats/ShipStat.h"

namespace Varnel::Content
{

namespace
{

// Rewards paid and achievements reached announce themselves with a card on the screen of
// the moment; the cards sit above both, so the content joins them. Once per load.
void ConnectAnnouncements(Profile::PlayerProfileManager* profile)
{
    // Its value is never read; the address of this static is the same on every call and serves as
    // the owner key for both events.
    static const int owner = 0;
    // Removing before adding keeps a second load from showing two cards for one reward.
    Rewardable::OnRewardGranted.RemoveOwner(&owner);
    Rewardable::OnRewardGranted.Add(
        [](const RewardGrant& grant)
        {
            std::string title = grant.title;
            // Titles may contain line breaks, but the card gets one line: "GOLD\nWING" becomes
            // "GOLD WING".
            std::replace(title.begin(), title.end(), '\n', ' ');
            if (grant.kind == RewardGrant::Kind::RankUp)
            {
                // A rank-up gets its prefix before the empty-title check, so it never falls back
                // to the general wording below.
                title = "NEW RANK: " + title;
            }
            else if (title.empty())
            {
                title = grant.kind == RewardGrant::Kind::LevelCurrency ? "MISSION REWARD" : "REWARD";
            }
            NotificationCenter::ShowMessage(title, grant.text);
        },
        &owner);
    if (profile)
    {
        profile->OnAchievementUnlocked.RemoveOwner(&owner);
        profile->OnAchievementUnlocked.Add(
            [](const Profile::AchievementList& family, const std::string&) {
                NotificationCenter::ShowMessage("ACHIEVEMENT UNLOCKED",
                                                family.achiementsTitle + ": a new tier");
            },
            &owner);
    }
}

// A new rank hands out its ship: the reward hears the profile, which sits above it.
void ConnectRankUpReward(RankUpReward* reward)
{
    Profile::PlayerProfileManager* profile = ProfileContent::Manager();
    if (!reward || !profile)
    {
        return;
    }
    using Ranks = Profile::PlayerProfileRank::Ranks;
    profile->OnRankUp.RemoveOwner(reward);
    // Both ranks are delivered, but the reward is given for the new one alone.
    profile->OnRankUp.Add([reward](Ranks, Ranks now) { reward->ReceiveForRank(static_cast<int>(now)); },
                          reward);
    // Set as a function so that the rank is looked up at each call and not fixed at load time.
    RankUpReward::CurrentRank = [] { return static_cast<int>(Profile::PlayerProfileRank::GetCurrentRank()); };
}
// Must match the objective's id in objectives.json. If no objective has it, Load still succeeds
// and leaves the scenes' boss objectives as they are.
constexpr const char* BossObjectiveId = "boss-level";
MissionContent g_Content;
bool g_Loaded = false;

const Engine::GameObject* BuildDefaultShip(Engine::Material* material)
{
    Engine::GameObject* ship = Engine::GameObject::CreateTemplate("Default Ship");
    ship->AddConfigured<Engine::MeshRenderer>(
        [&](Engine::MeshRenderer& renderer)
        {
            renderer.mesh = Engine::MeshBuilder::Jet();
            renderer.material = material;
        });
    return ship;
}

PurchaseUnit* Unit(ContentLibrary& library, PurchaseUnit::Type type, const char* name)
{
    auto unit = std::make_unique<PurchaseUnit>();
    unit->type = type;
    unit->SetName(name);
    return &library.Add(std::move(unit));
}
} // namespace

// Returns false just for objectives or levels that fail to load. Both returns come before
// g_Content is touched and before the flag is set, so a later call can try again.
bool MissionContent::Load()
{
    if (g_Loaded)
    {
        return true;
    }
    ContentLibrary& library = ContentLibrary::Instance();
    auto objectives = std::make_unique<ObjectiveSystem::ObjectiveLibrary>();
    if (!objectives->Load(Engine::Paths::ContentFolder() / "objectives.json"))
    {
        return false;
    }
    LevelCatalogue& catalogue = LevelCatalogue::Instance();
    // The catalogue may have been loaded already by other code or by an earlier attempt, and is
    // then used as it is.
    if (!catalogue.Loaded() && !catalogue.Load(library, LevelCatalogue::DefaultFile()))
    {
        return false;
    }
    if (catalogue.Library())
    {
        objectives->Resolve(*catalogue.Library());
        // Every world's boss levels fight the one boss objective, which steps up its boss
        // library with the world's difficulty.
        if (ObjectiveSystem::Objective* boss = objectives->Find(BossObjectiveId))
        {
            for (LevelScene* scene : catalogue.Library()->scenes)
            {
                // Fills gaps only, so a scene that already has a boss objective keeps it.
                if (!scene->bossObjective)
                {
                    scene->bossObjective = boss;
                }
            }
        }
    }
    // Ownership moves to the library here, so resolving and the boss lookup have to come earlier,
    // while the local pointer is still valid.
    g_Content.objectives = &library.Add(std::move(objectives));
    g_Content.movement = &library.Add(std::make_unique<ShipMovementSettings>());
    g_Content.movement->Initialize();
    g_Content.gameSettings = &library.Add(std::make_unique<GameSettings>());
    g_Content.coins = Unit(library, PurchaseUnit::Type::Coins, "Coins");
    g_Content.gems = Unit(library, PurchaseUnit::Type::Gems, "Gems");
    g_Content.advert = Unit(library, PurchaseUnit::Type::Ad, "Ad");
    g_Content.jetMaterial = &library.Add(std::make_unique<Engine::Material>());
    g_Content.jetMaterial->SetColor("_Color", Engine::Color(0.82f, 0.84f, 0.88f));
    g_Content.defaultShip = BuildDefaultShip(g_Content.jetMaterial);
    if (CombatContent::Instance().EnsureLoaded())
    {
        // Each stat may later be upgraded up to twice its start.
        const CombatContent::Ship& ship = CombatContent::Instance().defaultShip;
        // Static, because g_Content keeps its address after Load returns. Each load assigns new
        // values to the same object.
        static ShipStatSystem::ShipStat stats;
        // Each element takes a start and a maximum: a health of 100 gives 100 and 200.
        stats = ShipStatSystem::ShipStat(ShipStatSystem::ShipStatElement(ship.energy, ship.energy * 2.0f),
                                         ShipStatSystem::ShipStatElement(ship.health, ship.health * 2.0f),
                                         ShipStatSystem::ShipStatElement(ship.shield, ship.shield * 2.0f),
                                         ShipStatSystem::ShipStatElement(ship.damage, ship.damage * 2.0f));
        g_Content.defaultShipStats = &stats;
    }
    // Prices refer to the three purchase units, so those must exist before the ships are loaded.
    const ShipCatalogue::Built ships = ShipCatalogue::Load(library, ShipCatalogue::DefaultFile(),
                                                           g_Content.coins, g_Content.gems, g_Content.advert);
    g_Content.ships = ships.library;
    g_Content.shipManager = ships.manager;
    // Bad rewards leave the levels unpaid and the daily reward idle, not the game unplayable.
    RewardCatalogue::Built rewards;
    // Comes after the ships and levels because rewards are given both. Without a daily reward
    // object the test stops at once and the reward file is not read.
    if (library.Daily() &&
        RewardCatalogue::Load(library, RewardCatalogue::DefaultFile(), ItemCatalogue::Instance(),
                              g_Content.ships, catalogue.Library(), *library.Daily(), rewards))
    {
        g_Content.rankUpReward = rewards.rankUp;
        ConnectRankUpReward(rewards.rankUp);
    }
    ConnectAnnouncements(ProfileContent::Manager());
    MissionSeams::Install();
    // Set last, so the early return at the top applies just to a load that ran to its end.
    g_Loaded = true;
    return true;
}

const MissionContent& MissionContent::Get()
{
    return g_Content;
}

void MissionContent::Unload()
{
    // Drops the pointers without deleting anything, since the objects belong to the library.
    g_Content = MissionContent{};
    g_Loaded = false;
}

} // namespace Varnel::Content
