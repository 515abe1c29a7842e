/*
 * Acts out a store with timed routines for connecting, the confirmation sheet and the payment, and
 * keeps paid receipts in a saved ledger. Purchase starts Sell, which opens the sheet, waits for
 * Reply, records the payment and then reports it. Connect reads the products, raises OnReady and
 * then reports the receipts that Finish has not yet removed. Ledger changes load, edit and save
 * the whole record, so no copy is held between them.
 */
#include "services/appstore/LocalAppStore.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Saturating.h"
#include "engine/json/Record.h"
#include "engine/store/Store.h"
#include "services/appstore/ProductTable.h"

namespace appstore {

using namespace engine;

namespace {

constexpr std::string_view LedgerKey = "appstore_ledger";
constexpr float ConnectSeconds = 0.05f;
constexpr float SheetDelay = 0.2f;
constexpr float PaymentSeconds = 0.4f;

struct SavedReceipt : Receipt {
    JSON_MEMBERS(productId, transactionId)
};

/// What the store remembers between runs.
struct Ledger {
    // Wide, so that a count read at the top of int's range still gives a new receipt.
    int64_t transactionCount = 0;
    std::vector<SavedReceipt> unfinished;

    JSON_MEMBERS(transactionCount, unfinished)

    static Ledger Load() { return TryFromJson<Ledger>(Store::GetString(LedgerKey)).value_or(Ledger{}); }
    void Save() const {
        Store::SetString(LedgerKey, ToJson(*this));
        Store::Flush();
    }
};

// Saves the receipt before anyone hears of it, so that a run which ends during the payment delay
// still reports it after the next start. A count of 4 gives "local-5".
Receipt RecordPayment(const std::string& productId) {
    Ledger ledger = Ledger::Load();
    ledger.transactionCount = SaturatingAdd(ledger.transactionCount, int64_t{1});
    Receipt receipt{productId, fmt::format("local-{}", ledger.transactionCount)};
    ledger.unfinished.push_back({receipt});
    ledger.Save();
    return receipt;
}

std::vector<Product> ReadProducts() {
    try {
        return ReadProductTable(Paths::Asset("config/store_products.json"), Paths::Asset("config/store_products"));
    } catch (const ProductTableError& error) {
        Log::Error("[AppStore] {} Nothing is for sale.", error.what());
        return {};
    }
}

}  // namespace

void LocalAppStore::Initialize() {
    StartRoutine(Connect());
}

Routine LocalAppStore::Connect() {
    // Loaded before the wait, so that a payment delivered while connecting is not reported a
    // second time below.
    const Ledger leftOver = Ledger::Load();
    co_await RealSeconds(ConnectSeconds);
    _products = ReadProducts();
    OnReady.Raise();

    co_await NextStep();
    for (const Receipt& receipt : leftOver.unfinished) OnPurchased.Raise(receipt);
}

const Product* LocalAppStore::Find(std::string_view productId) const {
    for (const Product& product : _products) {
        if (product.id == productId) return &product;
    }
    return nullptr;
}

void LocalAppStore::Purchase(const std::string& productId) {
    StartRoutine(Sell(productId));
}

// Takes the id by value, because the routine runs on after the caller's string may be gone.
Routine LocalAppStore::Sell(std::string productId) {
    co_await RealSeconds(SheetDelay);
    // Clears the previous sheet's answer. An unknown product leaves it at None, which ends in
    // OnFailed without a sheet.
    _answer = Answer::None;
    if (const Product* product = Find(productId)) {
        OnSheetOpened.Raise(*product);
        while (_answer == Answer::None) {
            co_await NextStep();
            Reply(*automaticAnswer);
        }
        OnSheetClosed.Raise();
    }
    if (_answer != Answer::Confirm) {
        OnFailed.Raise(productId);
        co_return;
    }
    const Receipt receipt = RecordPayment(productId);
    co_await RealSeconds(PaymentSeconds);
    OnPurchased.Raise(receipt);
}

void LocalAppStore::Reply(Answer answer) {
    if (_answer == Answer::None) _answer = answer;
}

void LocalAppStore::Deliver(const std::string& productId) {
    OnPurchased.Raise(RecordPayment(productId));
}

void LocalAppStore::Finish(const Receipt& receipt) {
    Ledger ledger = Ledger::Load();
    // Matched by transaction alone, as several open receipts may be for the same product.
    std::erase_if(ledger.unfinished, [&](const Receipt& open) { return open.transactionId == receipt.transactionId; });
    ledger.Save();
}

}  // namespace appstore
