/*
 * Tests how remotely delivered balancing values reach the static fields of RemoteSettingsManager.
 * Deliver() writes JSON to a scratch file and refreshes the platform service; a manager component
 * takes the values once a frame has run and follows later deliveries until its object is
 * destroyed. The fields and the service are shared by all tests in the process, so the fixture
 * resets them around each one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "game/economy/RemoteSettingsManager.h"
#include "platform/remote/RemoteSettings.h"
#include "support/EngineFixture.h"
#include "support/ScratchContentFile.h"

namespace VarnelTest
{
namespace
{

using Varnel::RemoteSettingsManager;

// The remote-settings service reading a file of the test's own; the balancing values at
// their defaults before and after.
class RemoteSettingsManagerTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        RemoteSettingsManager::ResetToDefaults();
        Platform::RemoteSettings::Instance().SetFile(m_File.Path());
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Platform::RemoteSettings::Instance().Reset();
        // Reset last, so that nothing in the steps above can leave a test's values behind for the
        // next one.
        RemoteSettingsManager::ResetToDefaults();
    }
    // The service delivers `json`, as when its file changes.
    void Deliver(const std::string& json)
    {
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before Refresh() reads it.
        std::ofstream(m_File.Path()) << json;
        Platform::RemoteSettings::Instance().Refresh();
    }

    ScratchContentFile m_File{"{}"};
};

TEST_F(RemoteSettingsManagerTest, StartTakesTheDeliveredValuesAndAbsentOrUnreadableOnesGiveTheDefaults)
{
    Deliver(R"({"enemyShipHealthPowerMultiplier": 1.5, "bossShipDamagePowerMultiplier": 2,
                "shipPriceMultiplier": 0.8, "adsShowFrequencyAdditional": 7,
                "boosterPriceMultiplier": "cheap", "upgradePriceMultiplier": null})");
    // Ending at 1 instead of 3 proves that an absent key writes the default and does not merely
    // leave the field alone.
    RemoteSettingsManager::enemyShipDamagePowerMultiplier = 3.0f; // a value left from before
    Engine::GameObject::Create("Remote")->AddComponent<RemoteSettingsManager>();
    Frame();
    EXPECT_FLOAT_EQ(RemoteSettingsManager::enemyShipHealthPowerMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(RemoteSettingsManager::bossShipDamagePowerMultiplier, 2.0f);
    EXPECT_FLOAT_EQ(RemoteSettingsManager::shipPriceMultiplier, 0.8f);
    EXPECT_EQ(RemoteSettingsManager::adsShowFrequencyAdditional, 7);
    EXPECT_FLOAT_EQ(RemoteSettingsManager::boosterPriceMultiplier, 1.0f) << "not a number";
    EXPECT_FLOAT_EQ(RemoteSettingsManager::upgradePriceMultiplier, 1.0f) << "null";
    EXPECT_FLOAT_EQ(RemoteSettingsManager::enemyShipDamagePowerMultiplier, 1.0f) << "absent: the default";
    EXPECT_FLOAT_EQ(RemoteSettingsManager::bossShipHealthPowerMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(RemoteSettingsManager::shieldRecoveryMultiplier, 1.0f);
}

TEST_F(RemoteSettingsManagerTest, AWholeNumberIsNeededForTheAdvertFrequency)
{
    Deliver(R"({"adsShowFrequencyAdditional": 2.5})");
    Engine::GameObject::Create("Remote")->AddComponent<RemoteSettingsManager>();
    Frame();
    // 2.5 is neither cut to 2 nor rounded to 3: the value is rejected and the default of 5
    // applies.
    EXPECT_EQ(RemoteSettingsManager::adsShowFrequencyAdditional, 5);
}

TEST_F(RemoteSettingsManagerTest, LaterDeliveriesRetuneUntilTheManagerIsGone)
{
    Engine::GameObject* object = Engine::GameObject::Create("Remote");
    object->AddComponent<RemoteSettingsManager>();
    Frame();
    Deliver(R"({"shieldRecoveryMultiplier": 1.25})");
    // No Frame() is needed after a delivery, because a running manager is told during Refresh().
    EXPECT_FLOAT_EQ(RemoteSettingsManager::shieldRecoveryMultiplier, 1.25f);
    Deliver(R"({})");
    EXPECT_FLOAT_EQ(RemoteSettingsManager::shieldRecoveryMultiplier, 1.0f)
        << "withdrawn: back to the default";

    Engine::GameObject::Destroy(object);
    Frame();
    // The field holds 1 from the empty delivery before, so a 3 here would reveal a destroyed
    // manager that still listens.
    Deliver(R"({"shieldRecoveryMultiplier": 3})");
    EXPECT_FLOAT_EQ(RemoteSettingsManager::shieldRecoveryMultiplier, 1.0f);
}

} // namespace
} // namespace VarnelTest
