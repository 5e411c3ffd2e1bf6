/*
 * Reads the shop items from a JSON file into an InventoryLibrary, and keeps one shared library
 * that is filled on first use. Load goes through the sections in order of dependence: units first,
 * since each item's price points to one, then boosters, packs and upgrades, and kits last, since
 * they point to upgrades. ReadItem fills the fields common to all items and each section adds its
 * own. The first bad entry ends the load with an error text that Instance logs.
 */
#include "content/ItemCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/economy/BomberBooster.h"
#include "game/economy/FreeReviveBooster.h"
#include "game/economy/SupportShipBooster.h"

namespace Varnel::Content
{

namespace
{
// Finds the type by comparing the name with what PurchaseUnit::ToString gives for each candidate,
// so the file's spelling follows that method. A new unit type has to be added to this list before
// files can use it.
std::optional<PurchaseUnit::Type> UnitType(const std::string& name)
{
    for (const PurchaseUnit::Type type : {PurchaseUnit::Type::Coins, PurchaseUnit::Type::Gems,
                                          PurchaseUnit::Type::Money, PurchaseUnit::Type::Ad})
    {
        PurchaseUnit unit;
        unit.type = type;
        if (unit.ToString() == name)
        {
            return type;
        }
    }
    return std::nullopt;
}

// Matches the exact spelling, capitals included: "Energy" is found, "energy" is not.
std::optional<ShipStatSystem::StatModType> StatType(const std::string& name)
{
    using ShipStatSystem::StatModType;
    const std::pair<const char*, StatModType> types[] = {{"Energy", StatModType::Energy},
                                                         {"Damage", StatModType::Damage},
                                                         {"Health", StatModType::Health},
                                                         {"Shield", StatModType::Shield}};
    for (const auto& [text, type] : types)
    {
        if (name == text)
        {
            return type;
        }
    }
    return std::nullopt;
}

// Maps the file's kind to a class, whose name can differ: "Airstrike" makes a BomberBooster and
// "SupportJet" a SupportShipBooster. Any other kind gives null, which Load reports as an error.
std::unique_ptr<Booster> MakeBooster(const std::string& kind)
{
    if (kind == "FreeRevive")
    {
        return std::make_unique<FreeReviveBooster>();
    }
    if (kind == "Airstrike")
    {
        return std::make_unique<BomberBooster>();
    }
    if (kind == "SupportJet")
    {
        return std::make_unique<SupportShipBooster>();
    }
    return nullptr;
}

// Fills the part shared by boosters, packs, upgrades and kits. The library's units must be read
// already, because the price unit is looked up there and stored as a plain pointer.
bool ReadItem(const nlohmann::json& entry, const InventoryLibrary& library, InventoryItem& item,
              std::string& error)
{
    item.m_ID = entry.value("id", std::string());
    item.m_FullID = entry.value("fullId", std::string());
    item.m_Title = entry.value("title", std::string());
    item.m_Description = entry.value("description", std::string());
    item.m_Icon = entry.value("icon", std::string());
    item.m_Cost = entry.value("cost", 0.0f);
    const std::optional<PurchaseUnit::Type> unit = UnitType(entry.value("unit", std::string()));
    item.m_Unit = unit ? library.UnitOf(*unit) : nullptr;
    // Only the id and the unit are required; title, description, icon and cost fall back to empty
    // text or 0.
    if (item.m_ID.empty() || !item.m_Unit)
    {
        error = "an item needs an id and a known unit: " + entry.dump();
        return false;
    }
    item.SetName(item.m_ID);
    return true;
}
} // namespace

const InventoryLibrary& ItemCatalogue::Instance()
{
    static InventoryLibrary library;
    static bool loaded = false;
    if (!loaded)
    {
        // Set before loading, so a failed file is tried and logged once rather than on every call.
        loaded = true;
        std::string error;
        if (!Load(Engine::Paths::ContentFolder() / "items.json", library, error))
        {
            Engine::Log::Error("items.json: " + error);
        }
    }
    return library;
}

bool ItemCatalogue::Load(const std::filesystem::path& file, InventoryLibrary& library, std::string& error)
{
    std::ifstream in(file);
    // A file that cannot be opened or parsed gives a discarded value instead of an exception. That
    // is not an object, so both cases end in the error below.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object())
    {
        error = "not a JSON object: " + file.string();
        return false;
    }
    // Clearing waits until the file has proved to be a JSON object; a file that fails that test
    // leaves the library as it was.
    library.units.clear();
    library.boosters.clear();
    library.packs.clear();
    library.upgrades.clear();
    library.kits.clear();
    for (const nlohmann::json& entry : root.value("units", nlohmann::json::array()))
    {
        const std::optional<PurchaseUnit::Type> type = UnitType(entry.value("type", std::string()));
        if (!type)
        {
            error = "unknown unit: " + entry.dump();
            return false;
        }
        auto unit = std::make_unique<PurchaseUnit>();
        unit->type = *type;
        unit->icon = entry.value("icon", std::string());
        // Without a shade the unit becomes white. A list with fewer than three numbers leaves the
        // unit's own default colour, and numbers after the third are ignored.
        const std::vector<float> shade = entry.value("shade", std::vector<float>{1.0f, 1.0f, 1.0f});
        if (shade.size() >= 3)
        {
            unit->shade = Engine::Color(shade[0], shade[1], shade[2]);
        }
        unit->SetName(unit->ToString());
        library.units.push_back(std::move(unit));
    }
    for (const nlohmann::json& entry : root.value("boosters", nlohmann::json::array()))
    {
        const std::string kind = entry.value("kind", std::string());
        // The kind decides which class is created, so it has to be resolved before the common
        // fields can be read into the object.
        std::unique_ptr<Booster> booster = MakeBooster(kind);
        if (!booster)
        {
            error = "unknown booster kind: " + kind;
            return false;
        }
        if (!ReadItem(entry, library, *booster, error))
        {
            return false;
        }
        booster->boosterIncrementSteps = entry.value("incrementSteps", 2.0f);
        library.boosters.push_back(std::move(booster));
    }
    for (const nlohmann::json& entry : root.value("packs", nlohmann::json::array()))
    {
        auto pack = std::make_unique<CurrencyPurchasePack>();
        if (!ReadItem(entry, library, *pack, error))
        {
            return false;
        }
        const std::optional<PurchaseUnit::Type> currency = UnitType(entry.value("currency", std::string()));
        // A pack refers to two units: the price unit set by ReadItem and this one, the currency it
        // grants. A pack priced in Money can thus hand out Gems.
        pack->m_DesiredCurrencyUnit = currency ? library.UnitOf(*currency) : nullptr;
        pack->m_Amount = entry.value("amount", 0);
        if (!pack->m_DesiredCurrencyUnit)
        {
            error = "a pack needs a known currency: " + entry.dump();
            return false;
        }
        library.packs.push_back(std::move(pack));
    }
    for (const nlohmann::json& entry : root.value("upgrades", nlohmann::json::array()))
    {
        auto upgrade = std::make_unique<UpgradeItem>();
        if (!ReadItem(entry, library, *upgrade, error))
        {
            return false;
        }
        const std::optional<ShipStatSystem::StatModType> type = StatType(entry.value("stat", std::string()));
        const float amount = entry.value("amount", 0.0f);
        // The default of -1 makes a missing energy cost fail the test below, while an authored 0
        // passes as a free upgrade. A missing amount becomes 0 and fails in the same way.
        const float energyCost = entry.value("energyCost", -1.0f);
        if (!type || amount <= 0.0f || energyCost < 0.0f)
        {
            error = "an upgrade needs a stat, an amount above 0 and an energy cost: " + entry.dump();
            return false;
        }
        upgrade->type = *type;
        // The stat modifier carries its type, whereas the energy cost is built from the number
        // alone.
        upgrade->upgrade = ShipStatSystem::StatModifier(amount, *type);
        upgrade->energyCost = ShipStatSystem::StatModifier(energyCost);
        library.upgrades.push_back(std::move(upgrade));
    }
    for (const nlohmann::json& entry : root.value("kits", nlohmann::json::array()))
    {
        auto kit = std::make_unique<UpgradeKit>();
        if (!ReadItem(entry, library, *kit, error))
        {
            return false;
        }
        kit->tier = entry.value("tier", 1);
        for (const nlohmann::json& id : entry.value("items", nlohmann::json::array()))
        {
            // The library keeps owning the upgrade and the kit only points to it. The upgrades are
            // held by unique_ptr, so their addresses do not change as the list grows. An id that
            // is not a string counts as unknown.
            UpgradeItem* item = id.is_string() ? library.FindUpgrade(id.get<std::string>()) : nullptr;
            if (!item)
            {
                error = "a kit names an unknown upgrade: " + entry.dump();
                return false;
            }
            kit->items.push_back(item);
        }
        // Also catches a kit without an "items" field, which reads as an empty list.
        if (kit->items.empty())
        {
            error = "a kit needs items: " + entry.dump();
            return false;
        }
        library.kits.push_back(std::move(kit));
    }
    return true;
}

} // namespace Varnel::Content
