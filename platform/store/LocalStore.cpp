/*
 * Runs an in-app store from two JSON files: a catalogue read at initialisation and a list of paid
 * purchases rewritten after a purchase or a confirmation. Initialize loads both, and its answer,
 * posted to the main thread, opens the store; until then Purchase refuses. A purchase passes the
 * product check, the prompt and any forced failure before it is recorded and answered. Its record
 * stays open until Confirm marks it, and Unconfirmed lists the open ones, including those loaded
 * from an earlier run. The posted initialisation answer and the dialog's answer both use this
 * object, so it must outlive them.
 */
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"

namespace Platform
{

namespace
{

// The member when it is there with the type asked for; the fallback otherwise. json's own
// value() throws for a member of another type, and these files may be edited by hand.
std::string Text(const nlohmann::json& entry, const char* key, const std::string& fallback = {})
{
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Flag(const nlohmann::json& entry, const char* key, bool fallback)
{
    const auto it = entry.find(key);
    return it != entry.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

} // namespace

LocalStore::LocalStore(std::filesystem::path catalogue, std::filesystem::path records, std::string locale)
    : m_Catalogue(std::move(catalogue)), m_Records(std::move(records)), m_Locale(std::move(locale))
{
}

void LocalStore::Initialize(const std::vector<std::string>& productIds, InitCallback callback)
{
    std::string reason;
    const bool ok = !m_Faults.initialisationFails && ReadCatalogue(productIds, reason);
    if (m_Faults.initialisationFails)
    {
        reason = "NoProductsAvailable";
    }
    if (ok)
    {
        // Loaded before the answer is posted, so Unconfirmed is already complete when the callback
        // runs.
        ReadRecords();
    }
    // Ready only once the answer arrives, as a real store connects first.
    Engine::MainThreadDispatcher::Instance().Post(
        [this, callback = std::move(callback), ok, reason]
        {
            // Set before the callback, which may therefore start a purchase straight away.
            m_Initialised = ok;
            callback(ok, reason);
        },
        m_Faults.delaySeconds);
}

bool LocalStore::ReadCatalogue(const std::vector<std::string>& productIds, std::string& reason)
{
    std::ifstream in(m_Catalogue);
    // With exceptions turned off, a missing or malformed file yields a discarded value, which is
    // not an object and so fails the next check.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array())
    {
        reason = "AppNotKnown";
        return false;
    }
    // Pointers handed out by Find point into this vector, so initialising again invalidates them.
    m_Products.clear();
    for (const nlohmann::json& entry : root["products"])
    {
        if (!entry.is_object())
        {
            continue;
        }
        const std::string id = Text(entry, "id");
        if (std::find(productIds.begin(), productIds.end(), id) == productIds.end())
        {
            continue; // the game did not configure it
        }
        StoreProduct product;
        product.id = id;
        product.title = Text(entry, "title", id);
        product.availableToPurchase = Flag(entry, "available", true);
        const auto prices = entry.find("price");
        if (prices != entry.end() && prices->is_object())
        {
            // The price falls back from the store's locale to en-US and then to an empty text.
            // With locale "de-DE" and just {"en-US": "$4.99"} in the file, the result is "$4.99".
            product.priceText = Text(*prices, m_Locale.c_str(), Text(*prices, "en-US"));
        }
        m_Products.push_back(std::move(product));
    }
    if (m_Products.empty())
    {
        reason = "NoProductsAvailable";
        return false;
    }
    return true;
}

const StoreProduct* LocalStore::Find(const std::string& id) const
{
    const auto it = std::find_if(m_Products.begin(), m_Products.end(),
                                 [&](const StoreProduct& product) { return product.id == id; });
    return it == m_Products.end() ? nullptr : &*it;
}

void LocalStore::Purchase(const std::string& id, PurchaseCallback callback)
{
    PurchaseResult result;
    result.purchase.productId = id;
    const StoreProduct* product = m_Initialised ? Find(id) : nullptr;
    if (!m_Initialised || !product || !product->availableToPurchase)
    {
        // The status is not set here because a PurchaseResult starts out as Failed.
        result.reason = m_Initialised ? "ProductUnavailable" : "PurchasingUnavailable";
        Deliver(std::move(callback), std::move(result));
        return;
    }
    if (!m_Prompt)
    {
        result.status = PurchaseStatus::Cancelled;
        result.reason = "UserCancelled";
        Deliver(std::move(callback), std::move(result));
        return;
    }
    // A copy, because the dialog may answer much later, when the catalogue may have been read
    // again and the pointer no longer holds.
    const StoreProduct shown = *product;
    // The answer is to be given once: it moves the callback and the result out of the closure.
    m_Prompt(shown,
             [this, shown, callback = std::move(callback), result](bool confirmed) mutable
             {
                 if (!confirmed)
                 {
                     result.status = PurchaseStatus::Cancelled;
                     result.reason = "UserCancelled";
                 }
                 else if (m_Faults.purchaseFailure && m_Faults.remaining != 0)
                 {
                     // A negative count never runs down. With 2, two confirmed purchases fail (2
                     // to 1, 1 to 0) and the third is paid; cancelled dialogs do not use up the
                     // count.
                     if (m_Faults.remaining > 0)
                     {
                         --m_Faults.remaining;
                     }
                     result.reason = *m_Faults.purchaseFailure;
                 }
                 else
                 {
                     result.status = PurchaseStatus::Purchased;
                     result.purchase.transactionId = NewTransactionId();
                     result.purchase.receipt = "local:" + shown.id + ":" + result.purchase.transactionId;
                     result.purchase.priceText = shown.priceText;
                     // Paid from here on: kept until the game confirms the grant.
                     m_Purchases.push_back({result.purchase, false});
                     // Saved before the result is queued, so if the program ends during the delay,
                     // the next start can still find the purchase.
                     WriteRecords();
                 }
                 Deliver(std::move(callback), std::move(result));
             });
}

void LocalStore::Confirm(const std::string& transactionId)
{
    // The record is marked rather than erased. An unknown or already confirmed id changes nothing
    // and causes no write, so repeating a call is harmless.
    bool changed = false;
    for (Record& record : m_Purchases)
    {
        if (record.purchase.transactionId == transactionId && !record.confirmed)
        {
            record.confirmed = true;
            changed = true;
        }
    }
    if (changed)
    {
        WriteRecords();
    }
}

std::vector<StorePurchase> LocalStore::Unconfirmed() const
{
    // Loaded records come first and new ones are appended, which gives the oldest-first order.
    std::vector<StorePurchase> open;
    for (const Record& record : m_Purchases)
    {
        if (!record.confirmed)
        {
            open.push_back(record.purchase);
        }
    }
    return open;
}

void LocalStore::Deliver(PurchaseCallback callback, PurchaseResult result) const
{
    // Even an immediate refusal goes through the dispatcher, so the callback never runs inside
    // Purchase.
    Engine::MainThreadDispatcher::Instance().Post([callback = std::move(callback), result = std::move(result)]
                                                  { callback(result); },
                                                  m_Faults.delaySeconds);
}

std::string LocalStore::NewTransactionId()
{
    // The counter separates ids made within the same millisecond, and the clock separates runs, as
    // the counter restarts at zero. The first id of a run looks like "T1700000000000-1".
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "T" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) + "-" +
           std::to_string(++m_Sequence);
}

void LocalStore::ReadRecords()
{
    // Read once per object: a second Initialize would otherwise append the same purchases again.
    // The flag is set before the file is opened, so a failed read is not repeated either.
    if (m_RecordsRead)
    {
        return;
    }
    m_RecordsRead = true;
    std::ifstream in(m_Records);
    if (!in)
    {
        return;
    }
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (!root.is_array())
    {
        Engine::Log::Warning("The store's purchase records cannot be read: " + m_Records.string());
        return;
    }
    for (const nlohmann::json& entry : root)
    {
        if (!entry.is_object())
        {
            continue;
        }
        Record record;
        record.purchase.productId = Text(entry, "productId");
        record.purchase.transactionId = Text(entry, "transactionId");
        record.purchase.receipt = Text(entry, "receipt");
        record.purchase.priceText = Text(entry, "priceText");
        // A record without a usable flag counts as unconfirmed, so the purchase is offered again
        // rather than lost.
        record.confirmed = Flag(entry, "confirmed", false);
        // Confirm finds records by this id, so one without it is dropped on loading.
        if (!record.purchase.transactionId.empty())
        {
            m_Purchases.push_back(std::move(record));
        }
    }
}

void LocalStore::WriteRecords() const
{
    nlohmann::json root = nlohmann::json::array();
    for (const Record& record : m_Purchases)
    {
        // These keys must match the ones ReadRecords looks up; a renamed key would load as its
        // fallback.
        root.push_back({{"productId", record.purchase.productId},
                        {"transactionId", record.purchase.transactionId},
                        {"receipt", record.purchase.receipt},
                        {"priceText", record.purchase.priceText},
                        {"confirmed", record.confirmed}});
    }
    // The result of creating the folder is not checked here; if the folder is missing, opening the
    // temporary file fails and is logged.
    std::error_code error;
    std::filesystem::create_directories(m_Records.parent_path(), error);
    // Written beside and renamed over, so a crash never leaves half a record of paid goods.
    const std::filesystem::path temporary = m_Records.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename. The early return on a write error
        // leaves the previous records file in place.
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2);
        if (!out)
        {
            Engine::Log::Error("The store's purchase records cannot be written: " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, m_Records, error);
    if (error)
    {
        Engine::Log::Error("The store's purchase records cannot be replaced: " + error.message());
    }
}

} // namespace Platform
