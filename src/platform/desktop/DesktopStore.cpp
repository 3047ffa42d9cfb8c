/*
 * Plays a shop whose answers follow a script and come after a delay. Initialize matches the
 * requested products with the catalogue, then delivers purchases still pending. Purchase checks
 * the request and starts Ask, which settles the outcome and has Pay book a paid purchase in memory
 * and on disk before it is delivered. The entry stays there until FinishPurchase removes it.
 * Memory and file are kept in step: a change to the pending list that Write cannot store is
 * undone.
 */
#include "platform/desktop/DesktopStore.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/async/Routines.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/SmallFile.h"
#include "platform/desktop/TestStoreSheet.h"

namespace velmora {
namespace {

using Json = nlohmann::json;

// Padding the cents to two digits keeps 1005 from reading as "$10.5": it gives "$10.05", and 499
// gives "$4.99". Expects an amount that is not negative.
std::string PriceText(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

}  // namespace

const std::map<std::string, DesktopStore::Listing, std::less<>>& DesktopStore::Catalogue() {
    // Built on the first call and shared from then on. The transparent comparison lets a string
    // view be looked up without making a string.
    static const std::map<std::string, Listing, std::less<>> catalogue = {
        {"com.velmora.20gems", {99}},          {"com.velmora.110gems", {499}},
        {"com.velmora.240gems", {999}},        {"com.velmora.500gems", {1999}},
        {"com.velmora.1100gems", {3999}},      {"com.velmora.2400gems", {7999}},
        {"com.velmora.bellhop", {299}},        {"com.velmora.porter", {599}},
        {"com.velmora.concierge", {999}},      {"com.velmora.manager", {1999}},
        {"com.velmora.grandhotelier", {4999}}, {"com.velmora.newcommerset", {199}},
        {"com.velmora.smallwinner1", {99}},    {"com.velmora.smallwinner2", {199}},
        {"com.velmora.smallwinner3", {299}},   {"com.velmora.smallwinner4", {499}},
        {"com.velmora.greatedeal1", {499}},    {"com.velmora.greatedeal2", {999}},
        {"com.velmora.greatedeal3", {799}},    {"com.velmora.helpinghand", {199}},
        {"com.velmora.102", {1020}},           {"com.velmora.38", {380}},
        {"com.velmora.160", {1600}},           {"com.velmora.65", {650}},
        {"com.velmora.128", {1280}},           {"com.velmora.72", {720}},
    };
    return catalogue;
}

DesktopStore::DesktopStore(const std::filesystem::path& userFolder) : path(userFolder / kFileName) {
    Read();
}

void DesktopStore::Initialize(const std::vector<ProductRequest>& requests) {
    // A call made while the first still waits is dropped along with its requests. After a failure
    // initializing is false again, so the game may retry.
    if (initialized || std::exchange(initializing, true)) return;
    // The requests are captured by value, because the caller's vector may be gone when the answer
    // is due. The script is read at that time too, not now.
    Later(this, kAnswerSeconds, [this, requests] {
        initializing = false;
        if (script == StoreScript::Offline) {
            onInitializeFailed.Raise(std::string(ToString(PurchaseFailure::PurchasingUnavailable)));
            return;
        }
        products.clear();
        for (const ProductRequest& request : requests) {
            const auto found = Catalogue().find(request.id);
            // A product the catalogue does not know is left out without an error, and a later
            // Purchase of it fails as unavailable.
            if (found == Catalogue().end()) continue;
            const int cents = found->second.cents;
            products.push_back({request.id, request.type, PriceText(cents), cents / 100.0, "USD", true});
        }
        // Set before the signal, so that a handler can already ask for a purchase.
        initialized = true;
        onInitialized.Raise();
        // What was paid and not finished, in this run or an earlier one, comes again.
        for (const StorePurchase& purchase : std::vector(pending)) {
            // The loop walks a copy because a handler may finish purchases and so shrink the
            // pending list. This check skips one that was finished while an earlier one was being
            // delivered.
            if (std::ranges::any_of(pending,
                                    [&](const auto& p) { return p.transactionId == purchase.transactionId; })) {
                onPurchase.Raise(purchase);
            }
        }
    });
}

std::optional<StoreProduct> DesktopStore::GetProduct(std::string_view productId) const {
    const auto found = std::ranges::find(products, productId, &StoreProduct::id);
    if (found == products.end()) return std::nullopt;
    return *found;
}

std::vector<StoreProduct> DesktopStore::GetProducts() const {
    return products;
}

void DesktopStore::Purchase(std::string_view productId) {
    // Counted before any check, so refused requests count as well.
    ++purchasesAsked;
    const std::string id(productId);
    const auto fail = [this, id](PurchaseFailure failure) {
        // A refusal goes through Later even with no wait, so the caller gets it as it gets other
        // answers: after Purchase has returned.
        Later(this, 0, [this, id, failure] { onPurchaseFailed.Raise(id, failure); });
    };
    if (!initialized || script == StoreScript::Offline) return fail(PurchaseFailure::PurchasingUnavailable);
    const std::optional<StoreProduct> product = GetProduct(productId);
    if (!product) return fail(PurchaseFailure::ProductUnavailable);
    // One purchase at a time: a second request fails while the first waits for its answer, and the
    // first is not disturbed.
    if (purchasing) return fail(PurchaseFailure::Unknown);
    purchasing = true;
    Routines::Run(Ask(*product), {.kind = RoutineKind::Plain, .owner = this});
}

// The product is taken by value, since the coroutine outlives the local variable in Purchase that
// it came from.
Task DesktopStore::Ask(StoreProduct product) {
    // Read once, so changing the script while a sheet is open does not affect this purchase.
    StoreScript answer = script;
    if (answer == StoreScript::Sheet) {
        const Ref<TestStoreSheet> sheet = &ObjectTemplate(TestStoreSheet::kTemplate).Instantiate<TestStoreSheet>();
        sheet->SetProduct(product.id, product.priceText);
        // The sheet can be destroyed while this waits, so the reference is tested before each use.
        // Without the first test the wait would not end for a sheet that is gone.
        co_await Until([sheet] { return !sheet || sheet->GetChoice() != TestStoreSheet::Choice::None; });
        // A sheet taken away with its scene counts as cancelled.
        answer = sheet && sheet->GetChoice() == TestStoreSheet::Choice::Buy ? StoreScript::Buy : StoreScript::Cancel;
        if (sheet) sheet->Object().Destroy();
    }
    co_await RealSeconds(kAnswerSeconds);
    // Cleared before the signals below, so that a handler can start the next purchase at once.
    purchasing = false;
    StorePurchase purchase;
    switch (answer) {
        case StoreScript::Buy:
            // Pay has stored the purchase before the signal is raised, so if the game ends before
            // finishing it, the next initialisation delivers it again.
            if (Pay(product.id, purchase))
                onPurchase.Raise(purchase);
            else
                onPurchaseFailed.Raise(product.id, PurchaseFailure::Unknown);
            break;
        case StoreScript::Defer:
            // Paid, and waiting for the store: the next start delivers it.
            if (!Pay(product.id, purchase)) onPurchaseFailed.Raise(product.id, PurchaseFailure::Unknown);
            break;
        case StoreScript::Cancel:
            onPurchaseFailed.Raise(product.id, PurchaseFailure::UserCancelled);
            break;
        case StoreScript::Offline:
            onPurchaseFailed.Raise(product.id, PurchaseFailure::PurchasingUnavailable);
            break;
        // Sheet was turned into Buy or Cancel above; its label is here so that the switch names
        // every value.
        case StoreScript::Fail:
        case StoreScript::Sheet:
            onPurchaseFailed.Raise(product.id, PurchaseFailure::PaymentDeclined);
            break;
    }
}

bool DesktopStore::Pay(const std::string& productId, StorePurchase& purchase) {
    // The number rises before the write, so it is stored with the purchase; the first is
    // TEST-000001. A failed write still uses up its number.
    purchase = {productId, fmt::format("TEST-{:06}", ++lastNumber)};
    pending.push_back(purchase);
    if (Write()) return true;
    // Takes back the entry just added, so that a purchase reported as failed is not delivered
    // later.
    pending.pop_back();
    return false;
}

void DesktopStore::FinishPurchase(std::string_view transactionId) {
    // Kept to undo the removal if the file cannot be written.
    const std::vector<StorePurchase> held = pending;
    // An id that is not pending removes nothing and skips the write, but is still reported as
    // finished below. When the write fails, no finished signal is raised.
    if (std::erase_if(pending, [&](const StorePurchase& p) { return p.transactionId == transactionId; }) > 0 &&
        !Write()) {
        // Still on disk, so still held: it comes again at the next start.
        pending = held;
        return;
    }
    // The id is copied into a string, because the caller's view may no longer be valid when this
    // runs.
    Later(this, 0, [this, id = std::string(transactionId)] { onPurchaseFinished.Raise(id); });
}

void DesktopStore::Read() {
    try {
        const std::optional<std::string> text = ReadSmallFile(path);
        // No file means no purchases yet: the number stays 0 and the list empty.
        if (!text) return;
        const Json json = Json::parse(*text);
        // A missing field or a wrong type throws just as broken JSON does, so the handler below
        // deals with all of them.
        lastNumber = json.at("lastNumber").get<int>();
        for (const Json& item : json.at("pending")) {
            pending.push_back({item.at("productId").get<std::string>(), item.at("transactionId").get<std::string>()});
        }
    } catch (const std::exception& error) {
        // What it held may still be worth a look, and the next purchase would write over it.
        pending.clear();
        std::filesystem::path aside;
        // The loop has no body: its condition builds the next name and tests it, and stops at the
        // first that is free.
        for (int number = 1; exists(aside = fmt::format("{}.unreadable-{}", path.string(), number)); ++number) {
        }
        std::error_code kept;
        // With an error code a failed rename does not throw out of the constructor. Either way the
        // store starts with nothing pending.
        std::filesystem::rename(path, aside, kept);
        Log::Warning("The test store cannot read {}: {}; {}", path.string(), error.what(),
                     kept ? "it cannot be set aside either" : "it is kept as " + aside.string());
    }
}

bool DesktopStore::Write() const {
    // Pairs that begin with a string make this an object, as in {"lastNumber": 2, "pending": []}.
    // The number is stored too, so that later runs go on counting from it.
    Json json = {{"lastNumber", lastNumber}, {"pending", Json::array()}};
    for (const StorePurchase& purchase : pending) {
        json["pending"].push_back({{"productId", purchase.productId}, {"transactionId", purchase.transactionId}});
    }
    // Whole or not at all, also when the game is killed while writing.
    const std::filesystem::path fresh = std::filesystem::path(path).concat(".new");
    std::error_code error;
    // The flush in std::endl brings a write error to light before the rename, which runs only if
    // the stream is still good. On a failure the old file stays in place.
    if ((std::ofstream(fresh) << json.dump(2) << std::endl) && (std::filesystem::rename(fresh, path, error), !error)) {
        return true;
    }
    Log::Error("The test store cannot write {}", path.string());
    return false;
}

}  // namespace velmora
