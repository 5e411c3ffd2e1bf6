/*
 * Turns a JSON ship list into game objects. Load parses the file and takes each entry through the
 * choice of unit, the stat checks, the jet shape, the palette and the model template before the
 * ship joins the library. Small helpers convert JSON values and fall back to defaults for absent
 * fields. Ships and materials, then the library, then the manager are moved into the
 * ContentLibrary, and they are linked by the addresses of the objects Add returns. An entry with a
 * bad unit or stats ends the whole load, while one whose unit cannot be used here is skipped.
 */
#include "content/ShipCatalogue.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ships/ShipManager.h"

namespace Varnel::Content
{

namespace
{
using Json = nlohmann::json;

// Needs an array of at least three numbers; a fourth element is ignored. Callers pass a null Json
// for an absent key, which is not an array and so yields the fallback.
Engine::Color ColorOf(const Json& value, Engine::Color fallback)
{
    if (!value.is_array() || value.size() < 3)
    {
        return fallback;
    }
    return Engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
}

// Multiplies channel by channel and caps at 1, so 0.5 times 0.8 gives 0.4 and 1.5 times 1.0 gives
// 1.0. Alpha is not carried over from either input.
Engine::Color Times(Engine::Color a, Engine::Color b)
{
    return Engine::Color(std::min(1.0f, a.r * b.r), std::min(1.0f, a.g * b.g), std::min(1.0f, a.b * b.b));
}

// [base, max]; the stat system wants the cap above the base.
bool Element(const Json& stats, const char* key, float costMultiplier, ShipStatSystem::ShipStatElement& out)
{
    const Json* pair = stats.contains(key) ? &stats.at(key) : nullptr;
    if (!pair || !pair->is_array() || pair->size() != 2)
    {
        return false;
    }
    const float base = (*pair)[0].get<float>();
    const float max = (*pair)[1].get<float>();
    // Written as a negation so that NaN is refused along with a cap equal to the base: [100, 100]
    // fails, [0, 5] passes. On failure `out` is left untouched.
    if (!(max > base) || base < 0.0f)
    {
        return false;
    }
    out = ShipStatSystem::ShipStatElement(base, max, costMultiplier);
    return true;
}

// Starts from the engine's default jet and passes each default as the fallback, so an entry lists
// just the fields it changes.
Engine::JetParameters JetOf(const Json& jet)
{
    Engine::JetParameters p;
    p.length = jet.value("length", p.length);
    p.radius = jet.value("radius", p.radius);
    p.noseLength = jet.value("noseLength", p.noseLength);
    p.wingSpan = jet.value("wingSpan", p.wingSpan);
    p.wingChord = jet.value("wingChord", p.wingChord);
    p.wingSweep = jet.value("wingSweep", p.wingSweep);
    p.tailHeight = jet.value("tailHeight", p.tailHeight);
    p.stabilizerSpan = jet.value("stabilizerSpan", p.stabilizerSpan);
    // Held between 0 and 2, so an entry asking for 5 engines gets 2.
    p.engineCount = std::clamp(jet.value("engines", p.engineCount), 0, 2);
    p.bodyColor = ColorOf(jet.value("body", Json()), p.bodyColor);
    p.wingColor = ColorOf(jet.value("wing", Json()), p.wingColor);
    p.accentColor = ColorOf(jet.value("accent", Json()), p.accentColor);
    return p;
}

bool Fail(const std::filesystem::path& file, const std::string& what)
{
    Engine::Log::Warning("Ships: " + file.string() + ": " + what);
    return false;
}
} // namespace

std::filesystem::path ShipCatalogue::DefaultFile()
{
    return Engine::Paths::ContentFolder() / "ships.json";
}

ShipCatalogue::Built ShipCatalogue::Load(ContentLibrary& content, const std::filesystem::path& file,
                                         PurchaseUnit* coins, PurchaseUnit* gems, PurchaseUnit* advert)
{
    std::ifstream in(file);
    if (!in)
    {
        Fail(file, "cannot be read");
        return {};
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next check catches.
    const Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.contains("ships") || !root.at("ships").is_array())
    {
        Fail(file, "no ship list");
        return {};
    }
    auto library = std::make_unique<ShipLibrary>();
    library->SetName("Ship Library");
    // defaultShip counts positions in the file, but left-out entries shift positions in the
    // library. The id is therefore remembered here and matched later: with ships a, b, c where b
    // is left out, defaultShip 2 means c, which ends up at library index 1.
    const std::string defaultId = [&]
    {
        const Json& ships = root.at("ships");
        const int index = root.value("defaultShip", 0);
        return index >= 0 && index < static_cast<int>(ships.size()) ? ships[index].value("id", "") : "";
    }();
    for (const Json& entry : root.at("ships"))
    {
        if (!entry.is_object())
        {
            continue;
        }
        const std::string id = entry.value("id", "");
        const std::string unitName = entry.value("unit", "coins");
        // An unknown unit name gives null, and so does a known one whose unit was not passed in.
        // The check on `unit` below then rejects the file.
        PurchaseUnit* unit = unitName == "coins"  ? coins
                             : unitName == "gems" ? gems
                             : unitName == "ad"   ? advert
                                                  : nullptr;
        // The store only completes currency packs; adverts need a unit to be paid in.
        if ((unitName == "ad" && !advert) || unitName == "money")
        {
            Engine::Log::Info("Ships: " + id + " is priced in " + unitName + " and left out");
            continue;
        }
        const float costMultiplier = entry.value("upgradeCostMultiplier", 1.5f);
        const Json stats = entry.value("stats", Json::object());
        ShipStatSystem::ShipStatElement energy, health, shield, damage;
        // Runs after the skip above, so a left-out ship may have incomplete stats. The four
        // elements are filled as the conditions are evaluated and are used once all have passed.
        if (id.empty() || !unit || !Element(stats, "energy", costMultiplier, energy) ||
            !Element(stats, "health", costMultiplier, health) ||
            !Element(stats, "shield", costMultiplier, shield) ||
            !Element(stats, "damage", costMultiplier, damage))
        {
            Fail(file, "ship '" + id +
                           "' needs an id, a coins, gems or ad unit and four stats with max above base");
            return {};
        }
        auto ship = std::make_unique<Ship>();
        ship->SetName(id);
        ship->id = id;
        ship->title = entry.value("title", id);
        ship->description = entry.value("description", "");
        ship->unit = unit;
        // A negative cost becomes 0.
        ship->cost = std::max(0.0f, entry.value("cost", 0.0f));
        // `unit` is known to be non-null here, so a null `advert` cannot match.
        if (unit == advert)
        {
            // A video cannot pay for upgrades: they are priced in coins, as for a ship of that worth.
            ship->upgradeUnit = coins;
            ship->upgradeValue = entry.value("upgradeValue", 0.0f);
            // The fallback of 0 makes a missing upgradeValue fail just like a zero or negative
            // one.
            if (ship->upgradeValue <= 0.0f)
            {
                Fail(file,
                     "ship '" + id + "' is priced in adverts and needs an upgradeValue above 0 in coins");
                return {};
            }
        }
        ship->tier = entry.value("tier", 1);
        ship->stat = ShipStatSystem::ShipStat(energy, health, shield, damage);
        const Engine::JetParameters jet = JetOf(entry.value("jet", Json::object()));
        Engine::GameObject* model = Engine::GameObject::CreateTemplate(ship->title + " Model");
        // A palette holds at most eight colours (the save keeps the index modulo 8).
        for (const Json& paint : entry.value("colors", Json::array()))
        {
            if (ship->colors.size() == 8)
            {
                break;
            }
            const Engine::Color tint = ColorOf(paint.value("shade", Json()), Engine::Color::White());
            auto material = std::make_unique<Engine::Material>();
            material->SetColor("_Color", tint);
            // The material holds the shade alone, while the last value is the shade multiplied by
            // the jet's body colour. The material's address is stored, so it has to be in the
            // content library first.
            ship->colors.push_back(
                {paint.value("name", ""), &content.Add(std::move(material)), Times(jet.bodyColor, tint)});
        }
        // Without colours the model's renderer gets a null material.
        Engine::Material* first = ship->colors.empty() ? nullptr : ship->colors.front().material;
        model->AddConfigured<Engine::MeshRenderer>(
            [&](Engine::MeshRenderer& renderer)
            {
                renderer.mesh = Engine::MeshBuilder::Jet(jet);
                renderer.material = first;
            });
        ship->model = model;
        if (id == defaultId)
        {
            // Taken before the push below, so the current size is the index this ship is about to
            // get. If several ships share the id, the last one wins.
            library->defaultShipIndex = static_cast<int>(library->library.size());
        }
        library->library.push_back(&content.Add(std::move(ship)));
    }
    // Reached with an empty library when the list is empty or when each entry was skipped.
    if (library->library.empty())
    {
        Fail(file, "no ship");
        return {};
    }
    Built built;
    // The library goes in first because the manager needs its final address.
    built.library = &content.Add(std::move(library));
    auto manager = std::make_unique<ShipManager>();
    manager->SetName("Ship Manager");
    manager->library = built.library;
    built.manager = &content.Add(std::move(manager));
    return built;
}

} // namespace Varnel::Content
