/*
 * Ship catalogues are loaded here from JSON and checked for what they yield: the shipped file
 * first, then small texts written to a scratch file. The fixture owns the content library and the
 * currency units that Load receives. Loaded ships point at those same units, so the tests tell
 * currencies apart by address. A rejected catalogue shows as a null library in the result, which
 * is why the tests assert on it before reading any ship.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/ShipCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/PurchaseUnit.h"
#include "game/ships/Ship.h"
#include "game/ships/ShipLibrary.h"
#include "game/ships/ShipManager.h"
#include "support/EngineFixture.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::Content::ShipCatalogue;

class ShipCatalogueTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_Coins.type = Varnel::PurchaseUnit::Type::Coins;
        m_Gems.type = Varnel::PurchaseUnit::Type::Gems;
    }

    // The scratch file is a local, so the catalogue has to be read in full before this returns. No
    // advert unit is passed, so ships priced in adverts cannot be paid for in catalogues loaded
    // this way.
    ShipCatalogue::Built LoadText(const std::string& json)
    {
        const ScratchContentFile file(json);
        return ShipCatalogue::Load(m_Content, file.Path(), &m_Coins, &m_Gems);
    }

    Varnel::Content::ContentLibrary m_Content;
    Varnel::PurchaseUnit m_Coins;
    Varnel::PurchaseUnit m_Gems;
};

TEST_F(ShipCatalogueTest, TheShippedCatalogueHasNineDistinctShipsInThreeTiers)
{
    const ShipCatalogue::Built built =
        ShipCatalogue::Load(m_Content, VARNEL_TEST_CONTENT_DIR "/ships.json", &m_Coins, &m_Gems);
    ASSERT_NE(built.library, nullptr);
    ASSERT_EQ(built.manager->library, built.library);
    const auto& ships = built.library->library;
    ASSERT_EQ(ships.size(), 9u);
    ASSERT_NE(built.library->DefaultShip(), nullptr);
    EXPECT_EQ(built.library->DefaultShip()->id, "falcon");
    std::set<std::string> ids;
    // Vertex counts tell the models apart: two ships with equally large meshes count as one entry
    // here.
    std::set<std::size_t> meshSizes;
    std::set<float> damages;
    for (const Varnel::Ship* ship : ships)
    {
        ids.insert(ship->id);
        EXPECT_GE(ship->tier, 1);
        EXPECT_LE(ship->tier, 3);
        EXPECT_TRUE(ship->unit == &m_Coins || ship->unit == &m_Gems) << ship->id;
        EXPECT_FALSE(ship->colors.empty()) << ship->id;
        EXPECT_LE(ship->colors.size(), 8u) << ship->id;
        ASSERT_NE(ship->model, nullptr);
        const Engine::MeshRenderer* renderer = ship->model->GetComponent<Engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->mesh);
        meshSizes.insert(renderer->mesh->vertices.size());
        damages.insert(ship->stat.Damage().BaseValue());
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_GE(meshSizes.size(), 2u) << "one and two engines make different models";
    EXPECT_GE(damages.size(), 5u) << "ships fly differently";
}

TEST_F(ShipCatalogueTest, BadEntriesLoadNothingAndUnpayableShipsAreLeftOut)
{
    // Each stat is a pair of base and cap, and here each cap lies above its base, as the loader
    // requires.
    const std::string good =
        R"({"id": "a", "unit": "coins", "cost": 10, "stats": {"energy": [1, 2], "health": [1, 2], "shield": [1, 2], "damage": [1, 2]}})";
    // Energy has a cap equal to its base, which leaves no room for upgrades; that alone is enough
    // to reject the entry.
    const std::string capBelowBase =
        R"({"id": "b", "unit": "gems", "cost": 10, "stats": {"energy": [2, 2], "health": [1, 2], "shield": [1, 2], "damage": [1, 2]}})";
    const std::string advert = R"({"id": "c", "unit": "ad", "stats": {}})";
    // One bad entry discards the whole catalogue, the good ship beside it included.
    EXPECT_EQ(LoadText("{\"ships\": [" + good + "," + capBelowBase + "]}").library, nullptr);
    EXPECT_EQ(LoadText("not json").library, nullptr);
    EXPECT_EQ(LoadText(R"({"ships": []})").library, nullptr);
    // An advert ship with no unit to pay for it is skipped rather than treated as an error, even
    // with empty stats, so the good ship moves up to index 0.
    const ShipCatalogue::Built built = LoadText("{\"ships\": [" + advert + "," + good + "]}");
    ASSERT_NE(built.library, nullptr);
    ASSERT_EQ(built.library->library.size(), 1u);
    EXPECT_EQ(built.library->library[0]->id, "a");
}

TEST_F(ShipCatalogueTest, AShipPricedInAdvertsComesWithAnAdvertUnitAndNeedsItsWorthForUpgrades)
{
    Varnel::PurchaseUnit advert;
    advert.type = Varnel::PurchaseUnit::Type::Ad;
    const ShipCatalogue::Built built =
        ShipCatalogue::Load(m_Content, VARNEL_TEST_CONTENT_DIR "/ships.json", &m_Coins, &m_Gems, &advert);
    ASSERT_NE(built.library, nullptr);
    const auto& ships = built.library->library;
    const auto herald =
        std::find_if(ships.begin(), ships.end(), [&](const Varnel::Ship* s) { return s->unit == &advert; });
    // The search returns the end iterator when nothing matches, so this has to stop the test
    // before the iterator is dereferenced below.
    ASSERT_NE(herald, ships.end()) << "one ship of the catalogue is bought by watching an advert";
    EXPECT_EQ((*herald)->UpgradeUnit(), &m_Coins);
    EXPECT_GT((*herald)->upgradeValue, 0.0f);

    // Stats and cost are complete here, so the absent upgradeValue is the one thing left for the
    // loader to object to.
    const ScratchContentFile file(
        R"({"ships": [{"id": "c", "unit": "ad", "cost": 1, "stats": {"energy": [1, 2], "health": [1, 2], "shield": [1, 2], "damage": [1, 2]}}]})");
    // The capture has to exist before the load, or the message would be gone by the time it is
    // looked for.
    Engine::LogCapture log;
    EXPECT_EQ(ShipCatalogue::Load(m_Content, file.Path(), &m_Coins, &m_Gems, &advert).library, nullptr);
    EXPECT_TRUE(log.Contains("upgradeValue")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

} // namespace
} // namespace VarnelTest
