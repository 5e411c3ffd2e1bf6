/*
 * Checks the shop from purchase to saved balance: how booster prices climb and fall back, what
 * happens when a price cannot be paid, and how real-money packs are asked for, paid, granted and
 * confirmed. A pack goes from BuyPack to the store, waits for Answer, and completes some frames
 * later, when a listening money manager grants it. The purchaser, save data and wall clock are
 * process-wide, so set-up and tear-down attach and release them in a fixed order. Game time passes
 * through Frames, clock time through m_Now.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ItemCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/ui/AnimatedPanel.h"
#include "engine/ui/Button.h"
#include "game/core/MessageNotificationUI.h"
#include "game/data/FakeSaveServices.h"
#include "game/data/LocalTime.h"
#include "game/data/PlayerCurrencySaveDataController.h"
#include "game/data/PlayerInventoryDataController.h"
#include "game/data/PlayerSaveDataController.h"
#include "game/economy/BuyBoosterNotification.h"
#include "game/economy/BuyBoosterNotificationUI.h"
#include "game/economy/BuyCurrencyNotification.h"
#include "game/economy/CurrencyPurchaseNotificationUI.h"
#include "game/economy/IAPFailedNotification.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/Purchaser.h"
#include "game/economy/RemoteSettingsManager.h"
#include "game/economy/UseBooster.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/UIManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/store/LocalStore.h"
#include "support/EngineFixture.h"
#include "support/TestNotifier.h"

namespace VarnelTest
{
namespace
{

using namespace std::chrono;
using Varnel::Data::PlayerCurrencySaveDataController;
using Varnel::Data::PlayerInventoryDataController;
using Varnel::Data::PlayerSaveDataController;

// One device with an in-memory cloud save and the local store's files in a folder of its
// own. StartRun / EndRun is one run of the game; the cloud and the folder outlive it. The
// store's confirmation dialog is the test: the last question waits in m_Answer.
class ShopTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The process id and test name keep test processes running side by side out of each
        // other's purchase files; the folder is emptied first because an aborted run may have left
        // one with the same name.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-shop-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        std::string error;
        ASSERT_TRUE(Varnel::Content::ItemCatalogue::Load(Engine::Paths::ContentFolder() / "items.json",
                                                         m_Items, error))
            << error;
        m_Now = Varnel::Data::LocalTime::FromLocal(sys_days(2025y / June / 2), 10h);
        // The clock reads m_Now at each call, so a test moves time simply by adding to m_Now. The
        // lambda captures the fixture, so TearDown has to put the system clock back before the
        // fixture is destroyed.
        Engine::WallClock::SetSource([this] { return m_Now; });
        // This is a static that outlives a test, and the price test leaves it at 1.5, so it is set
        // back here for the next one.
        Varnel::RemoteSettingsManager::boosterPriceMultiplier = 1.0f;
        StartRun();
    }
    void TearDown() override
    {
        // The run ends while the engine, the clock source and the purchase folder still exist,
        // since its last frames write saves. The folder goes last, once the store that keeps its
        // file there is gone.
        EndRun();
        Varnel::Purchaser::Instance().Reset();
        Engine::WallClock::UseSystemClock();
        EngineFixture::TearDown();
        std::filesystem::remove_all(m_Folder);
    }

    // Brings up save data, then the store, then the scene, because the money manager's start
    // begins the store's initialisation and grants go into the loaded save. Calling it after
    // EndRun acts as a restart: m_Host and m_Folder are untouched, so balances and unconfirmed
    // payments come back from them.
    void StartRun()
    {
        PlayerSaveDataController::DestroyInstance();
        PlayerSaveDataController::Instance();
        Frames(60);
        ASSERT_TRUE(PlayerSaveDataController::Instance().Ready());
        m_Store = std::make_unique<Platform::LocalStore>(Engine::Paths::ContentFolder() / "store.json",
                                                         m_Folder / "store-purchases.json");
        // The prompt only records the product and the callback and returns, so a purchase stays
        // open until the test calls Answer. That gap lets a test act between the question and the
        // payment.
        m_Store->SetPrompt(
            [this](const Platform::StoreProduct& product, std::function<void(bool)> answer)
            {
                m_Asked = product;
                m_Answer = std::move(answer);
            });
        Varnel::Purchaser& purchaser = Varnel::Purchaser::Instance();
        purchaser.m_ProductNames = m_Items.ProductIds();
        purchaser.SetStore(m_Store.get());
        // The listener captures the fixture and is added again on each run. Tests that restart and
        // then count failures rely on the previous run's listener being gone after EndRun.
        purchaser.OnPurchaseNotSuccessful.Add([this](const std::string& id, const std::string& message)
                                              { m_Failures.push_back(id + " | " + message); });
        BuildScene();
        Frames(30); // the store initialises
        ASSERT_TRUE(purchaser.Initialised());
    }
    // The order matters: the scene is destroyed while the save data still exists, the frames then
    // let pending saves go out, and only after that is the save instance dropped. Doing it sooner
    // could lose the balances a following StartRun expects to read.
    void EndRun()
    {
        Engine::World::Instance().DestroyAll();
        Frames(60); // saves reach the cloud
        // Drops a question left open, so its callback does not outlive the store that handed it
        // over.
        m_Answer = nullptr;
        Varnel::Purchaser::Instance().SceneStop();
        // The purchaser holds a plain pointer to the store, so it is detached before the store is
        // destroyed.
        Varnel::Purchaser::Instance().SetStore(nullptr);
        m_Store.reset();
        PlayerSaveDataController::DestroyInstance();
    }
    // What every scene with a shop has: a money manager on the store and the two panels.
    void BuildScene()
    {
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        m_Money = &services->AddConfigured<Varnel::MoneyManager>(
            [this](Varnel::MoneyManager& money)
            {
                money.m_IAPPurchaser = &Varnel::Purchaser::Instance();
                money.m_Gems = &m_Items;
            });
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        m_CoinPanel =
            &Engine::GameObject::Create("Coins Panel", canvas)->AddComponent<Engine::AnimatedPanel>();
        m_GemPanel = &Engine::GameObject::Create("Gems Panel", canvas)->AddComponent<Engine::AnimatedPanel>();
        canvas->AddConfigured<Varnel::UIManager>(
            [this](Varnel::UIManager& ui)
            {
                ui.buyCoinsPanel = m_CoinPanel;
                ui.buyGemsPanel = m_GemPanel;
            });
        Frame();
    }
    // A scene change: everything of the scene goes, the next scene comes up.
    void ChangeScene()
    {
        Engine::World::Instance().DestroyAll();
        Frame();
        BuildScene();
    }
    // Starts the purchase the way the shop does, through the pack itself. It uses the fixture's
    // catalogue, so it still finds the pack when the money manager has been given none.
    void BuyPack(const std::string& fullId)
    {
        Varnel::CurrencyPurchasePack* pack = m_Items.FindPack(fullId);
        ASSERT_NE(pack, nullptr);
        pack->Purchase();
        Frame();
    }
    void Answer(bool confirmed)
    {
        ASSERT_TRUE(m_Answer) << "the store asked nothing";
        // The callback is taken out and m_Answer cleared before the call, so a question asked
        // during the call would be kept and not wiped afterwards. The explicit null is needed
        // because a moved-from std::function has an unspecified state.
        auto answer = std::move(m_Answer);
        m_Answer = nullptr;
        answer(confirmed);
    }
    // Looks up the save instance at each call, so the result is right after a restart has replaced
    // that instance.
    static float Coins() { return PlayerCurrencySaveDataController::Instance().Coins(); }
    static float Gems() { return PlayerCurrencySaveDataController::Instance().Gems(); }
    // Counts payments the store has taken but has not been told were granted; the tests use it to
    // see whether a purchase would be handed out again.
    std::size_t Unconfirmed() const { return m_Store->Unconfirmed().size(); }

    Varnel::InventoryLibrary m_Items;
    // Belongs to the fixture and not to a run, so what was saved before EndRun is there for the
    // next StartRun.
    FakeSaveHost m_Host;
    std::filesystem::path m_Folder;
    std::unique_ptr<Platform::LocalStore> m_Store;
    std::optional<Platform::StoreProduct> m_Asked;
    std::function<void(bool)> m_Answer;
    std::vector<std::string> m_Failures;
    Varnel::MoneyManager* m_Money = nullptr;
    Engine::AnimatedPanel* m_CoinPanel = nullptr;
    Engine::AnimatedPanel* m_GemPanel = nullptr;
    Engine::WallClock::TimePoint m_Now;
};

// A booster of base price 100 that rises by 2 per booster of the window.
class BoosterPriceTest : public ShopTest
{
protected:
    // Changes the first booster of this test's own catalogue copy, which SetUp loads afresh, so
    // the fixed price does not reach other tests. With n boosters bought in the window the price
    // is 100 + 2n: 100, 102, 104, 106. Each call sets the cost back to 100, so a test that wants
    // another price sets it after the call.
    Varnel::Booster& Booster()
    {
        Varnel::Booster& booster = *m_Items.boosters.front();
        booster.m_Cost = 100.0f;
        booster.boosterIncrementSteps = 2.0f;
        return booster;
    }
};

// The first purchase at 12:00 fixes the window; the two at 12:30 raise the price but do not extend
// it. At 12:59:59 the price is still 106, and at 13:00:01 it is 100 again. Had the later purchases
// moved the window, it would have lasted until 13:30.
TEST_F(BoosterPriceTest, RisesWithinTheHourAndFallsBackWhenTheWindowEnds)
{
    Varnel::Booster& booster = Booster();
    PlayerInventoryDataController::Instance()
        .BoosterPurchaseMultiplier(); // a window of the fresh record is over
    m_Now += hours(2);
    EXPECT_FLOAT_EQ(booster.Cost(), 100.0f);
    booster.Purchase(); // 10:00 + 2h: the window starts
    EXPECT_FLOAT_EQ(booster.Cost(), 102.0f);
    m_Now += minutes(30);
    booster.Purchase();
    booster.Purchase();
    EXPECT_FLOAT_EQ(booster.Cost(), 106.0f);
    // Each purchase pays the price shown before it, so three of them cost 306 and leave 694 of the
    // 1,000 coins.
    EXPECT_FLOAT_EQ(Coins(), 1000.0f - 100.0f - 102.0f - 104.0f);
    EXPECT_EQ(PlayerInventoryDataController::Instance().Count(booster.Id()), 3);

    m_Now += minutes(29) + seconds(59); // 59:59 after the window's start: still in it
    EXPECT_FLOAT_EQ(booster.Cost(), 106.0f);
    m_Now += seconds(2);
    EXPECT_FLOAT_EQ(booster.Cost(), 100.0f) << "the window started by the first purchase ended";

    // The remote multiplier scales the price, here 100 x 1.5 with no booster counted in the
    // window.
    Varnel::RemoteSettingsManager::boosterPriceMultiplier = 1.5f;
    EXPECT_FLOAT_EQ(booster.Cost(), 150.0f);
}

TEST_F(BoosterPriceTest, AnUnaffordableBoosterTakesNothingGrantsNothingAndOpensTheCoinPanel)
{
    Varnel::Booster& booster = Booster();
    booster.m_Cost = 1200.0f;
    booster.Purchase();
    Frames(20);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f);
    EXPECT_EQ(PlayerInventoryDataController::Instance().Count(booster.Id()), 0);
    EXPECT_TRUE(m_CoinPanel->IsShown());
    EXPECT_FALSE(m_GemPanel->IsShown());

    // The last booster has to be one priced in gems, which the assertion below checks in case the
    // catalogue's order changes. At 11 gems against 10 it is one short, and the gem panel must
    // replace the coin panel left open by the first refusal.
    Varnel::Booster& gems = *m_Items.boosters.back(); // 3 gems with 10 in hand
    ASSERT_EQ(gems.Unit()->type, Varnel::PurchaseUnit::Type::Gems);
    gems.m_Cost = 11.0f;
    gems.Purchase();
    EXPECT_TRUE(m_GemPanel->IsShown());
    EXPECT_FALSE(m_CoinPanel->IsShown());
    EXPECT_FLOAT_EQ(Gems(), 10.0f);
}

TEST_F(BoosterPriceTest, APanelParkedInactiveIsWokenWhenAPriceCannotBePaid)
{
    m_CoinPanel->GetGameObject().SetActive(false); // as a mission keeps it while closed
    Varnel::Booster& booster = Booster();
    booster.m_Cost = 5000.0f;
    booster.Purchase();
    // The panel's object must be active as well as shown. Both are checked right after the
    // purchase with no frame between, so IsShown tells the requested state and not the end of an
    // animation.
    EXPECT_TRUE(m_CoinPanel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m_CoinPanel->IsShown());
}

TEST_F(BoosterPriceTest, ARepairUsedInFlightFillsHealthAndShieldAndItsButtonGoesOffAtZero)
{
    Engine::GameObject* jet = Engine::GameObject::Create("Jet");
    jet->AddComponent<Varnel::Player>();
    Varnel::PlayerHealth& health = jet->AddComponent<Varnel::PlayerHealth>();
    Varnel::Booster& repair = Booster();
    repair.Purchase();
    Engine::GameObject* row = Engine::GameObject::Create("Use Row");
    Engine::Button& button = row->AddComponent<Engine::Button>();
    row->AddConfigured<Varnel::UseBooster>(
        [&](Varnel::UseBooster& use)
        {
            use.booster = &repair;
            use.m_Btn = &button;
        });
    Frame();
    health.SetBaseHealth(100.0f);
    health.SetBaseShield(50.0f);
    health.TakeDamage(70.0f, false, true);
    // Makes sure the damage landed; with health and shield still full, the checks after the button
    // press would pass without the repair doing anything.
    ASSERT_LT(health.Health() + health.Shield(), 150.0f);
    ASSERT_TRUE(button.interactable);

    button.Press();
    EXPECT_FLOAT_EQ(health.Health(), 100.0f);
    EXPECT_FLOAT_EQ(health.Shield(), 50.0f);
    // Exactly one repair was bought, so using it brings the count to zero, and the button must go
    // off within the same press, with no frame run in between.
    EXPECT_EQ(PlayerInventoryDataController::Instance().Count(repair.Id()), 0);
    EXPECT_FALSE(button.interactable) << "none left to use";
}

TEST_F(ShopTest, AConfirmedPurchaseIsGrantedOnceAndThenConfirmedToTheStore)
{
    BuyPack("varnel.gems.small");
    ASSERT_TRUE(m_Asked);
    // The price text comes from the store's product data. Once the store is initialised the money
    // manager returns the same text, without the space that its text before initialisation has.
    EXPECT_EQ(m_Asked->priceText, "$0.99");
    EXPECT_EQ(m_Money->GetIAPCost(*m_Items.FindPack("varnel.gems.small")), "$0.99");
    // Paying and granting are separate steps: the answer records an unconfirmed payment at once,
    // while the 20 gems arrive with the completion some frames later, taking 10 to 30. Only then
    // does the record go, so a game closed in between can still grant it.
    Answer(true);
    EXPECT_EQ(Unconfirmed(), 1u) << "paid, not yet granted";
    EXPECT_FLOAT_EQ(Gems(), 10.0f) << "nothing before the completion";
    Frames(30);
    EXPECT_FLOAT_EQ(Gems(), 30.0f);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_TRUE(m_Failures.empty());

    // The next start finds nothing left to hand out.
    EndRun();
    StartRun();
    EXPECT_FLOAT_EQ(Gems(), 30.0f);
}

TEST_F(ShopTest, ACancelledOrFailedPurchaseTakesNothingAndKeepsNoRecord)
{
    BuyPack("varnel.coins.small");
    Answer(false);
    Frames(30);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_TRUE(m_Failures.empty()) << "a cancel is not a failure";

    // Sets up a decline for one purchase. The answer is yes this time, which separates a payment
    // that fails from a player who says no: the first reports a failure, the second reports
    // nothing.
    m_Store->Faults().purchaseFailure = "PaymentDeclined";
    m_Store->Faults().remaining = 1;
    BuyPack("varnel.coins.small");
    Answer(true);
    Frames(30);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f);
    EXPECT_EQ(Unconfirmed(), 0u);
    ASSERT_EQ(m_Failures.size(), 1u);
    EXPECT_EQ(m_Failures[0], "varnel.coins.small | Error: PaymentDeclined");
    EXPECT_EQ(m_Money->failedPurchaseMessage, "Error: PaymentDeclined");

    // An unknown product is refused at once, without a question or a frame, so the failure is
    // already listed on the next line.
    Varnel::Purchaser::Instance().BuyConsumable("varnel.not.for.sale");
    ASSERT_EQ(m_Failures.size(), 2u);
    EXPECT_EQ(m_Failures[1], "varnel.not.for.sale | Error: Invalid product purchase requested. The product "
                             "doesn't seem to be for sale.");
}

TEST_F(ShopTest, BuyingBeforeTheStoreIsReadyFailsWithTheNotReadyText)
{
    // The run is rebuilt by hand because StartRun waits until the store is initialised, and this
    // test needs the moment before that. The purchase is therefore made right after BuildScene,
    // with no frames added.
    EndRun();
    PlayerSaveDataController::Instance();
    Frames(60);
    m_Store = std::make_unique<Platform::LocalStore>(Engine::Paths::ContentFolder() / "store.json",
                                                     m_Folder / "store-purchases.json");
    Varnel::Purchaser& purchaser = Varnel::Purchaser::Instance();
    purchaser.SetStore(m_Store.get());
    purchaser.OnPurchaseNotSuccessful.Add([this](const std::string& id, const std::string& message)
                                          { m_Failures.push_back(id + " | " + message); });
    BuildScene(); // its start begins the initialisation, which takes a while
    purchaser.BuyConsumable("varnel.gems.small");
    ASSERT_EQ(m_Failures.size(), 1u);
    EXPECT_EQ(m_Failures[0],
              "varnel.gems.small | Error: System not ready to initiate purchase. Please wait a few "
              "seconds for it to be ready");
    // Without store data the pack's own price is formatted instead, recognisable by the space
    // after the dollar sign.
    EXPECT_EQ(m_Money->GetIAPCost(*m_Items.FindPack("varnel.gems.small")), "$ 0.99");
}

TEST_F(ShopTest, APurchaseCompletingAfterTheSceneChangedIsGrantedByTheNextScene)
{
    BuyPack("varnel.coins.large");
    Answer(true);
    // The money manager that started the purchase is gone when the completion arrives, so the
    // grant must depend on the product id and not on the asking object. The 12,000 coins still
    // reach the save: 1,000 becomes 13,000.
    ChangeScene(); // before the completion arrives
    Frames(30);
    EXPECT_FLOAT_EQ(Coins(), 13000.0f);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(ShopTest, APurchaseNothingCouldGrantStaysUnconfirmedAndIsGrantedAtTheNextStart)
{
    // Paid while between scenes: no money manager listens when the completion arrives.
    BuyPack("varnel.gems.large");
    Answer(true);
    // Destroys the scene without building another, so the purchaser receives the completion with
    // no listener. It must then leave the payment unconfirmed, since confirming it would lose the
    // 250 gems for good.
    Engine::World::Instance().DestroyAll();
    Frames(30);
    EXPECT_FLOAT_EQ(Gems(), 10.0f);
    EXPECT_EQ(Unconfirmed(), 1u) << "kept, not confirmed for nothing";

    EndRun(); // the game is closed before the next scene
    // The new store reads the same purchase file and delivers the payment again, so 10 gems become
    // 260. The second restart below shows that the confirmation was written to the file as well.
    StartRun();
    EXPECT_FLOAT_EQ(Gems(), 260.0f);
    EXPECT_EQ(Unconfirmed(), 0u);

    EndRun();
    StartRun();
    EXPECT_FLOAT_EQ(Gems(), 260.0f) << "granted once only";
}

TEST_F(ShopTest, AProductWithNoMatchingPackIsNotConfirmed)
{
    // The completion does reach a listener here, but one that cannot match the product to a pack.
    // Having a listener is not enough; the payment must stay open until something was really
    // granted.
    m_Money->m_Gems = nullptr; // a money manager that sells no packs
    BuyPack("varnel.coins.small");
    Answer(true);
    Frames(30);
    EXPECT_FLOAT_EQ(Coins(), 1000.0f);
    EXPECT_EQ(Unconfirmed(), 1u);
    // The open payment is handed to the new money manager as the scene comes up, without a restart
    // and without further frames: 1,000 becomes 3,000 coins.
    ChangeScene(); // a scene whose money manager knows the pack
    EXPECT_FLOAT_EQ(Coins(), 3000.0f);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(ShopTest, EverythingBoughtIsKeptAfterARestart)
{
    Varnel::Booster& repair = *m_Items.boosters.front();
    repair.Purchase();
    repair.Purchase();
    BuyPack("varnel.gems.small");
    Answer(true);
    Frames(30);
    // The balance is read and not worked out, so the test holds whatever the catalogue charges for
    // the booster.
    const float coins = Coins();
    // The count of boosters in the price window is saved too. The clock stands still over the
    // restart, so the window cannot end and a lower count would mean lost data.
    const int multiplier = PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier();
    EXPECT_EQ(multiplier, 2);

    EndRun();
    StartRun();
    EXPECT_FLOAT_EQ(Coins(), coins);
    EXPECT_FLOAT_EQ(Gems(), 30.0f);
    EXPECT_EQ(PlayerInventoryDataController::Instance().Count(repair.Id()), 2);
    EXPECT_EQ(PlayerInventoryDataController::Instance().BoosterPurchaseMultiplier(), multiplier);
}

// The shop's screen with its notifier, and the cards of packs, boosters and store failures.
class PurchaseCardsTest : public ShopTest
{
protected:
    // Runs after the base set-up because the notifier hangs on the scene's UI manager and the
    // failure card on its money manager. Both belong to that one scene: after ChangeScene or
    // StartRun the new money manager would have no failure notification until it is set again.
    void SetUp() override
    {
        ShopTest::SetUp();
        ASSERT_NE(Varnel::UIManager::Instance(), nullptr);
        m_Notifier = &AddNotifier(*Varnel::UIManager::Instance());
        auto& currency = CardTemplate<Varnel::CurrencyPurchaseNotificationUI>("Currency Card");
        currency.currencyRewardText = TextChild(currency.GetGameObject(), "Amount");
        currency.currencyRewardIcon = ImageChild(currency.GetGameObject(), "Icon");
        currency.message = TextChild(currency.GetGameObject(), "Message");
        m_Currency.popUp = &currency.GetGameObject();
        auto& booster = CardTemplate<Varnel::BuyBoosterNotificationUI>("Booster Card");
        booster.nameText = TextChild(booster.GetGameObject(), "Name");
        booster.icon = ImageChild(booster.GetGameObject(), "Icon");
        m_Boosters.popUp = &booster.GetGameObject();
        auto& failure = CardTemplate<Varnel::MessageNotificationUI>("Failure Card");
        failure.title = TextChild(failure.GetGameObject(), "Title");
        failure.message = TextChild(failure.GetGameObject(), "Message");
        m_Failures.popUp = &failure.GetGameObject();
        for (const auto& pack : m_Items.packs)
        {
            pack->buyCurrencyNotification = &m_Currency;
        }
        for (const auto& item : m_Items.boosters)
        {
            item->buyBoosterNotification = &m_Boosters;
        }
        m_Money->failedPurchaseNotification = &m_Failures;
        // Analytics records for the whole process, so events from set-up or earlier tests are
        // dropped; otherwise the search for a transaction could find an old one.
        Platform::Analytics::Instance().ClearRecorded();
    }
    void TearDown() override
    {
        Platform::Analytics::Instance().ClearRecorded();
        ShopTest::TearDown();
    }
    // Gives null both when no card is up and when the card is of another type, so a non-null
    // result proves the type too. Tests that expect no card at all ask the notifier directly.
    template <typename T> T* Current() const { return dynamic_cast<T*>(m_Notifier->Current()); }
    void NextCard()
    {
        m_Notifier->Dismiss();
        // Gives the dismissed card time to leave and the queued one time to become current.
        Frames(70);
    }

    Varnel::BuyCurrencyNotification m_Currency;
    Varnel::BuyBoosterNotification m_Boosters;
    // Hides the base class's m_Failures, the list of failure texts. Inside this class and its
    // tests the name means this notification, while the base listener goes on filling the list.
    Varnel::IAPFailedNotification m_Failures;
    Varnel::NotificationUI* m_Notifier = nullptr;
};

TEST_F(PurchaseCardsTest, APaidPackAndABoosterAnnounceThemselvesAndThePaymentIsReported)
{
    BuyPack("varnel.gems.small");
    Answer(true);
    EXPECT_EQ(m_Notifier->Current(), nullptr) << "paid, not yet granted: no card";
    Frames(30);
    const auto* card = Current<Varnel::CurrencyPurchaseNotificationUI>();
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(Gems(), 30.0f);
    EXPECT_EQ(card->currencyRewardText->GetText(), "+ 20 GEMS");
    const Varnel::PurchaseUnit* gems = m_Items.FindPack("varnel.gems.small")->DesiredCurrencyUnit();
    EXPECT_EQ(card->currencyRewardText->color, gems->shade);
    EXPECT_EQ(card->currencyRewardIcon->sprite, "gem");
    EXPECT_EQ(card->message->GetText(),
              "You received 20 GEMS. Now go spend it on some ships and boosters :)");

    const auto& recorded = Platform::Analytics::Instance().Recorded();
    const auto transaction =
        std::find_if(recorded.begin(), recorded.end(), [](const auto& e) { return e.kind == "transaction"; });
    ASSERT_NE(transaction, recorded.end());
    // Reports carry the pack's own short id, not the full store id used to buy it. Here at()
    // throws when a parameter is missing and std::get when it has another type, so these lines
    // check the names and types as well as the values.
    EXPECT_EQ(std::get<std::string>(transaction->parameters.at("item_id")), "gems_small");
    EXPECT_EQ(std::get<std::string>(transaction->parameters.at("item_type")), "HANDFUL OF GEMS");
    EXPECT_NEAR(std::get<double>(transaction->parameters.at("price")), 0.99, 1e-6);
    EXPECT_FALSE(std::get<std::string>(transaction->parameters.at("transaction_id")).empty());

    Varnel::Booster& repair = *m_Items.boosters.front();
    repair.Purchase();
    EXPECT_EQ(m_Notifier->QueuedCount(), 1u) << "the booster's card waits for the gems' one";
    NextCard();
    const auto* boosterCard = Current<Varnel::BuyBoosterNotificationUI>();
    ASSERT_NE(boosterCard, nullptr);
    EXPECT_EQ(boosterCard->nameText->GetText(), "REPAIR KIT");
    EXPECT_EQ(boosterCard->icon->sprite, "heart");
}

TEST_F(PurchaseCardsTest, AFailedPurchaseShowsTheStoresMessageAndACancelShowsNothing)
{
    BuyPack("varnel.coins.small");
    Answer(false);
    Frames(30);
    EXPECT_EQ(m_Notifier->Current(), nullptr) << "a cancel is not a failure";

    m_Store->Faults().purchaseFailure = "PaymentDeclined";
    m_Store->Faults().remaining = 1;
    BuyPack("varnel.coins.small");
    Answer(true);
    Frames(30);
    // Raises a second failure while the first card is up. Both come from the same notification
    // object, so each card must keep its own text; sharing the latest one would change the card on
    // screen.
    Varnel::Purchaser::Instance().BuyConsumable("varnel.not.for.sale");
    const auto* card = Current<Varnel::MessageNotificationUI>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title->GetText(), "PURCHASE FAILED");
    EXPECT_EQ(card->message->GetText(), "Error: PaymentDeclined") << "kept while the second one waits";
    NextCard();
    card = Current<Varnel::MessageNotificationUI>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->message->GetText(),
              "Error: Invalid product purchase requested. The product doesn't seem to be for sale.");
}

TEST(CurrencyCardTextTest, TheAmountTakesAnSOnlyFromTwoOnAndTheCharacterAlwaysDoes)
{
    Varnel::PurchaseUnit coins;
    coins.type = Varnel::PurchaseUnit::Type::Coins;
    struct Case
    {
        int amount;
        const char* text;
        const char* message;
    };
    // One coin gives COIN on the card but COINS in the character's line, and 12000 checks the
    // thousands separator in both. The character's line is compared by its start only, because
    // more text follows the amount.
    for (const Case& c :
         {Case{1, "+ 1 COIN", "You received 1 COINS."}, Case{2, "+ 2 COINS", "You received 2 COINS."},
          Case{12000, "+ 12,000 COINS", "You received 12,000 COINS."}})
    {
        Varnel::CurrencyPurchasePack pack;
        pack.m_DesiredCurrencyUnit = &coins;
        pack.m_Amount = c.amount;
        EXPECT_EQ(Varnel::BuyCurrencyNotification::AmountText(pack), c.text);
        EXPECT_TRUE(Varnel::BuyCurrencyNotification::CharacterText(pack).starts_with(c.message)) << c.amount;
    }
}

} // namespace
} // namespace VarnelTest
