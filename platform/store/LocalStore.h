#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/IStore.h"

namespace Platform
{

// Faults a test or the command line can force on the local store.
struct StoreFaults
{
    std::optional<std::string> purchaseFailure; // reason name; purchases fail after the dialog
    int remaining = -1;                         // purchases the failure still applies to; -1 forever
    bool initialisationFails = false;           // initialisation reports "NoProductsAvailable"
    double delaySeconds = 0.25;                 // real seconds before a completion arrives
};

// Stand-in for a phone's in-app store: the catalogue comes from a JSON file (products with
// a price text per locale), the player confirms or cancels each purchase in a dialog the
// game shows, and paid purchases are kept in a file of the data folder until the game
// confirms them, so a purchase paid while nothing could grant it is handed out again.
class LocalStore : public IStore
{
public:
    // The dialog: show the product and call answer(true) for BUY, answer(false) for cancel.
    // Without one every purchase is cancelled.
    using ConfirmationPrompt =
        std::function<void(const StoreProduct& product, std::function<void(bool)> answer)>;

    // catalogue: the store.json; records: the file of paid purchases.
    LocalStore(std::filesystem::path catalogue, std::filesystem::path records, std::string locale = "en-US");

    void SetPrompt(ConfirmationPrompt prompt) { m_Prompt = std::move(prompt); }
    StoreFaults& Faults() { return m_Faults; }

    void Initialize(const std::vector<std::string>& productIds, InitCallback callback) override;
    bool Initialized() const override { return m_Initialised; }
    const StoreProduct* Find(const std::string& id) const override;
    void Purchase(const std::string& id, PurchaseCallback callback) override;
    void Confirm(const std::string& transactionId) override;
    std::vector<StorePurchase> Unconfirmed() const override;

private:
    struct Record
    {
        StorePurchase purchase;
        bool confirmed = false;
    };
    bool ReadCatalogue(const std::vector<std::string>& productIds, std::string& reason);
    void ReadRecords();
    void WriteRecords() const;
    void Deliver(PurchaseCallback callback, PurchaseResult result) const;
    std::string NewTransactionId();

    std::filesystem::path m_Catalogue;
    std::filesystem::path m_Records;
    std::string m_Locale;
    ConfirmationPrompt m_Prompt;
    StoreFaults m_Faults;
    std::vector<StoreProduct> m_Products;
    std::vector<Record> m_Purchases;
    bool m_Initialised = false;
    bool m_RecordsRead = false;
    unsigned m_Sequence = 0;
};

} // namespace Platform
