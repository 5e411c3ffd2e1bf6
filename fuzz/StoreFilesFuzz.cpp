// The local store's two files: the product catalogue and the kept records of paid
// purchases in the data folder, both of which a player can edit or a crash can cut short.
// The first byte picks the file the rest of the input becomes. Whatever the bytes, the
// store starts without crashing; the purchases it reads have a transaction; and after a
// new purchase the file it writes reads back as the same open purchases plus the new one.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/store/LocalStore.h"

using namespace Platform;

namespace
{

std::filesystem::path g_Folder;
const std::vector<std::string> g_Products = {"gems", "coins", ""};

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Initialises the store and delivers its answer; true when it is ready.
bool Start(LocalStore& store, std::string& reason)
{
    bool ready = false;
    store.Initialize(g_Products, [&](bool ok, const std::string& why) { ready = ok, reason = why; });
    Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
    dispatcher.RunDue(dispatcher.Now() + 5.0);
    return ready && store.Initialized();
}

bool Same(const StorePurchase& a, const StorePurchase& b)
{
    return a.productId == b.productId && a.transactionId == b.transactionId && a.receipt == b.receipt &&
           a.priceText == b.priceText;
}

void CheckCatalogue(const std::uint8_t* data, std::size_t size)
{
    WriteFile(g_Folder / "store.json", data, size);
    std::filesystem::remove(g_Folder / "none.json");
    LocalStore store(g_Folder / "store.json", g_Folder / "none.json", "de-DE");
    std::string reason;
    const bool ready = Start(store, reason);
    // A store that cannot start says why; one that starts sells something it was asked for.
    if (ready ? store.Find("gems") == nullptr && store.Find("coins") == nullptr && store.Find("") == nullptr
              : reason.empty())
    {
        __builtin_trap();
    }
    if (store.Find("unasked") != nullptr || !store.Unconfirmed().empty())
    {
        __builtin_trap();
    }
}

void CheckRecords(const std::uint8_t* data, std::size_t size)
{
    WriteFile(g_Folder / "purchases.json", data, size);
    std::vector<StorePurchase> open;
    {
        LocalStore store(g_Folder / "catalogue.json", g_Folder / "purchases.json");
        std::string reason;
        if (!Start(store, reason))
        {
            __builtin_trap(); // the catalogue is sound: the records never stop the store
        }
        open = store.Unconfirmed();
        for (const StorePurchase& purchase : open)
        {
            if (purchase.transactionId.empty())
            {
                __builtin_trap();
            }
        }
        store.SetPrompt([](const StoreProduct&, std::function<void(bool)> answer) { answer(true); });
        PurchaseResult result;
        store.Purchase("gems", [&](const PurchaseResult& paid) { result = paid; });
        Engine::MainThreadDispatcher& dispatcher = Engine::MainThreadDispatcher::Instance();
        dispatcher.RunDue(dispatcher.Now() + 5.0);
        if (result.status != PurchaseStatus::Purchased)
        {
            __builtin_trap();
        }
        open.push_back(result.purchase);
    }
    LocalStore again(g_Folder / "catalogue.json", g_Folder / "purchases.json");
    std::string reason;
    if (!Start(again, reason))
    {
        __builtin_trap();
    }
    const std::vector<StorePurchase> reread = again.Unconfirmed();
    if (reread.size() != open.size())
    {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        if (!Same(open[i], reread[i]))
        {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetQuiet(true);
    char folder[] = "/tmp/varnel-store-fuzz-XXXXXX";
    if (!mkdtemp(folder))
    {
        __builtin_trap();
    }
    g_Folder = folder;
    const char catalogue[] =
        R"({"products": [{"id": "gems", "title": "Gems", "price": {"en-US": "$0.99"}}]})";
    WriteFile(g_Folder / "catalogue.json", reinterpret_cast<const std::uint8_t*>(catalogue),
              sizeof catalogue - 1);
    std::atexit([] { std::filesystem::remove_all(g_Folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    if (data[0] % 2 == 0)
    {
        CheckCatalogue(data + 1, size - 1);
    }
    else
    {
        CheckRecords(data + 1, size - 1);
    }
    Engine::MainThreadDispatcher::Instance().Clear();
    return 0;
}
