/*
 * Works out in advance what the supervisor's queued visits will do, so that the next tap can be
 * chosen for the time after them. The constructor copies the wants, the noticed stock and both
 * trays, then passes each pending spot to Visit in turn. Visit either fills a hand, as Yield
 * foretells, or hands over a tray and strikes off the want. The order matters, as each visit
 * starts from the trays that the one before it left.
 */
#include "drive/bot/Errands.h"

#include "data/GameDataManager.h"
#include "level/map/MapController.h"
#include "level/staff/Supervisor.h"
#include "level/staff/Tray.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/ItemContainer.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"

namespace velmora {
namespace {

Errands::Products ProductsOf(const Coordinate& spot) {
    if (const auto* cart = dynamic_cast<const CleaningSupplies*>(&spot)) return {cart->id};
    if (const auto* shelf = dynamic_cast<const ItemContainer*>(&spot)) return {shelf->GetItemId()};
    if (const auto* supplies = dynamic_cast<const ItemSupplies*>(&spot)) return {supplies->GetItemId()};
    if (const auto* machine = dynamic_cast<const ManualMachineForSupervisor*>(&spot)) return machine->allItemCanProduce;
    return {};
}

}  // namespace

Errands::Errands(std::vector<Want> all, const Noticed& noticed, Coordinate* lastReached)
    : wants(std::move(all)), stock(noticed.stock) {
    const Supervisor& supervisor = *Supervisor::Instance();
    for (size_t hand = 0; hand < trays.size(); ++hand) trays[hand] = supervisor.Trays()[hand]->GetItemComponent();
    // The spot he is working at is counted ahead of the queue, as its product will be on a tray by
    // then. A null spot fails the cast and is passed over.
    if (supervisor.IsWorking() && dynamic_cast<ManualMachineForSupervisor*>(lastReached)) Visit(*lastReached);
    for (const Coordinate* spot : supervisor.QueuedSpots()) Visit(*spot);
}

Coordinate* Errands::SourceOf(int product) {
    for (Coordinate* spot : MapController::Instance()->coordinates) {
        // The first live spot in the map's order wins, even when several give the product.
        if (spot->IsLive() && std::ranges::count(ProductsOf(*spot), product)) return spot;
    }
    return nullptr;
}

std::optional<std::pair<size_t, int>> Errands::Yield(const Coordinate& source) const {
    // Only containers run out; one whose stock was not noticed counts as empty.
    if (dynamic_cast<const ItemContainer*>(&source) && (!stock.contains(&source) || stock.at(&source) <= 0)) return {};
    // Products go before hands: with 3 and 5 on offer, where 3 fits neither tray and 5 only the
    // second, the result is hand 1 and product 5.
    for (const int product : ProductsOf(source)) {
        for (size_t hand = 0; hand < trays.size(); ++hand) {
            if (GameDataManager::Instance()->CanMix(product, trays[hand])) return std::pair(hand, product);
        }
    }
    return {};
}

void Errands::Visit(const Coordinate& spot) {
    if (const auto yield = Yield(spot)) {
        trays[yield->first].push_back(yield->second);
        // A container noticed with 2 gives to two queued visits and nothing to a third. For other
        // sources the count is kept but not read.
        --stock[&spot];
        return;
    }
    const auto want = std::ranges::find(wants, &spot, &Want::spot);
    if (want == wants.end()) return;
    // The tray must equal the order's list exactly, item by item and in the same sequence.
    // Otherwise the visit changes nothing and the want stays.
    const auto tray = std::ranges::find(trays, GameDataManager::Instance()->GetListProductWithOrderId(want->order));
    if (tray == trays.end()) return;
    tray->clear();
    wants.erase(want);
}

}  // namespace velmora
