/*
 * Runs the local store against two JSON files in a temporary folder: store.json lists the
 * products, and purchases.json keeps what was paid. The store answers through the main thread
 * dispatcher, so each helper starts a request and then runs the dispatcher before it looks at the
 * result. A store has to be initialised before it sells anything. Tests that build a second store
 * on the same folder see only what the first one wrote to disk.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/store/LocalStore.h"

namespace
{

class LocalStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // The dispatcher is shared by the whole process, so a callback left by an earlier test
        // would otherwise run inside this one.
        Engine::MainThreadDispatcher::Instance().Clear();
        // The process id and the test name keep runs side by side out of each other's folder. A
        // folder of the same name from an earlier run is removed first, so no old purchases are
        // read.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("varnel-store-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a store reads it. Gems has two locales, coins only en-US, and retired
        // cannot be bought.
        std::ofstream(m_Folder / "store.json") << R"({"products": [
            {"id": "gems", "title": "Gems", "price": {"en-US": "$0.99", "de-DE": "0,99 €"}},
            {"id": "coins", "title": "Coins", "price": {"en-US": "$1.99"}},
            {"id": "retired", "title": "Old", "available": false, "price": {"en-US": "$9.99"}}]})";
    }
    void TearDown() override
    {
        Engine::MainThreadDispatcher::Instance().Clear();
        std::filesystem::remove_all(m_Folder);
    }
    Platform::LocalStore Store(const std::string& locale = "en-US")
    {
        // Each call builds a new store on the same two files, which is how the tests play a
        // restart of the game.
        return Platform::LocalStore(m_Folder / "store.json", m_Folder / "purchases.json", locale);
    }
    void Run()
    {
        Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
        // Runs whatever falls due within five seconds of the dispatcher's clock, without really
        // waiting. An answer delayed for longer would not arrive here.
        dispatcher.RunDue(dispatcher.Now() + 5.0);
    }
    bool Initialise(Platform::LocalStore& store)
    {
        bool result = false;
        // The callback writes to a local by reference, so it has to run before this method
        // returns; without an answer the result stays false.
        store.Initialize({"gems", "coins", "retired"}, [&](bool ok, const std::string&) { result = ok; });
        EXPECT_FALSE(store.Initialized()) << "ready only when the answer arrives";
        Run();
        return result;
    }
    Platform::PurchaseResult Buy(Platform::LocalStore& store, const std::string& id, bool confirm)
    {
        // The prompt stands in for the dialog and answers at once with the given choice.
        store.SetPrompt([confirm](const Platform::StoreProduct&, std::function<void(bool)> answer)
                        { answer(confirm); });
        Platform::PurchaseResult result;
        store.Purchase(id, [&](const Platform::PurchaseResult& r) { result = r; });
        Run();
        return result;
    }

    std::filesystem::path m_Folder;
};

TEST_F(LocalStoreTest, PriceTextsFollowTheLocaleWithUsEnglishAsFallback)
{
    // Coins has no de-DE price, so that locale gets the en-US text $1.99.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en-US", "gems", "$0.99"}, {"de-DE", "gems", "0,99 €"}, {"de-DE", "coins", "$1.99"}};
    for (const auto& [locale, id, text] : cases)
    {
        Platform::LocalStore store = Store(locale);
        ASSERT_TRUE(Initialise(store));
        ASSERT_NE(store.Find(id), nullptr);
        EXPECT_EQ(store.Find(id)->priceText, text) << locale << " " << id;
    }
}

TEST_F(LocalStoreTest, OnlyAConfirmedDialogPaysAndAPaidPurchaseOutlivesTheStoreUntilConfirmed)
{
    std::string transaction;
    {
        Platform::LocalStore store = Store();
        ASSERT_TRUE(Initialise(store));
        EXPECT_EQ(Buy(store, "gems", false).status, Platform::PurchaseStatus::Cancelled);
        // The prompt would say yes here, so the refusal comes from the product being unavailable.
        EXPECT_EQ(Buy(store, "retired", true).reason, "ProductUnavailable");
        const Platform::PurchaseResult paid = Buy(store, "gems", true);
        ASSERT_EQ(paid.status, Platform::PurchaseStatus::Purchased);
        transaction = paid.purchase.transactionId;
        EXPECT_FALSE(transaction.empty());
    }
    // The first store is gone by now, so the open purchase can only come from purchases.json.
    Platform::LocalStore again = Store();
    ASSERT_TRUE(Initialise(again));
    ASSERT_EQ(again.Unconfirmed().size(), 1u);
    EXPECT_EQ(again.Unconfirmed()[0].transactionId, transaction);
    again.Confirm(transaction);
    // A third store shows that the confirmation was written to the file and not just remembered by
    // the second.
    Platform::LocalStore third = Store();
    ASSERT_TRUE(Initialise(third));
    EXPECT_TRUE(third.Unconfirmed().empty());
}

TEST_F(LocalStoreTest, UnreadableFilesAndInjectedFaultsAreReportedNotFatal)
{
    std::ofstream(m_Folder / "purchases.json") << "{ not json";
    Platform::LocalStore store = Store();
    ASSERT_TRUE(Initialise(store));
    EXPECT_TRUE(store.Unconfirmed().empty());
    store.Faults().purchaseFailure = "PaymentDeclined";
    // One fault is armed: the first purchase uses it up and the next one goes through.
    store.Faults().remaining = 1;
    const Platform::PurchaseResult failed = Buy(store, "coins", true);
    EXPECT_EQ(failed.status, Platform::PurchaseStatus::Failed);
    EXPECT_EQ(failed.reason, "PaymentDeclined");
    EXPECT_EQ(Buy(store, "coins", true).status, Platform::PurchaseStatus::Purchased)
        << "the fault was for once";

    Platform::LocalStore broken(m_Folder / "missing.json", m_Folder / "p.json");
    std::string reason;
    bool ok = true;
    // Both start at the opposite of what is expected, so a callback that never runs fails the
    // checks below.
    broken.Initialize({"gems"}, [&](bool result, const std::string& why) { ok = result, reason = why; });
    Run();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Buy(broken, "gems", true).reason, "PurchasingUnavailable");
}

// Both files may be edited by hand: a member of another type reads as absent, an entry
// that is not an object is passed over, and the rest of the file still counts.
TEST_F(LocalStoreTest, MembersOfAnotherTypeReadAsAbsentInBothFiles)
{
    std::ofstream(m_Folder / "store.json", std::ios::trunc) << R"({"products": [
        7, "gems", null,
        {"id": 12, "title": "Numbered"},
        {"id": "gems", "title": ["Gems"], "available": "yes", "price": "cheap"},
        {"id": "coins", "title": "Coins", "price": {"en-US": 1.99, "de-DE": "1,99 €"}}]})";
    std::ofstream(m_Folder / "purchases.json") << R"([
        3, {"transactionId": 4}, {"productId": 5, "transactionId": "T1", "receipt": {}, "confirmed": "no"},
        {"productId": "gems", "transactionId": "T2", "priceText": "$0.99", "confirmed": 1}])";
    Platform::LocalStore store = Store();
    ASSERT_TRUE(Initialise(store));
    ASSERT_NE(store.Find("gems"), nullptr);
    // The title is an array and counts as absent, so the id takes its place.
    EXPECT_EQ(store.Find("gems")->title, "gems");
    // The text "yes" is not a boolean, and a product without a usable flag is for sale.
    EXPECT_TRUE(store.Find("gems")->availableToPurchase);
    EXPECT_EQ(store.Find("gems")->priceText, "");
    ASSERT_NE(store.Find("coins"), nullptr);
    EXPECT_EQ(store.Find("coins")->priceText, "") << "no text for en-US";
    const std::vector<Platform::StorePurchase> open = store.Unconfirmed();
    // Two of the four entries drop out: the number 3, and the one whose transactionId is a number.
    // The others stay open, because neither "no" nor 1 counts as a confirmation.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].transactionId, "T1");
    EXPECT_EQ(open[0].productId, "");
    EXPECT_EQ(open[1].transactionId, "T2");
    EXPECT_EQ(open[1].priceText, "$0.99");
}

} // namespace
