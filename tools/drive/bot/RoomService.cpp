#include "drive/bot/RoomService.h"

#include "data/GameDataManager.h"
#include "drive/Sight.h"
#include "drive/bot/Errands.h"
#include "drive/bot/Reception.h"
#include "level/GamePlayController.h"
#include "level/spots/BaseRoom.h"
#include "level/staff/Supervisor.h"

namespace velmora {
namespace {

constexpr int kCleaningOrder = 0;
/// A person plans no further ahead than this many taps.
constexpr size_t kMostQueued = 3;
/// An order this pressing is brought at once, with the other hand empty.
constexpr float kPressing = 1.6f;
constexpr float kUrgencyOfSpareRoom = 0.2f, kUrgencyOfNeededRoom = 0.9f;

/// The orders, and the dirty rooms for as long as guests are to come or one waits for a room, whichever room it
/// asked for: a guest who asks for a room that the hotel does not have yet takes any clean one.
std::vector<Want> AllWants(const Noticed& noticed) {
    std::vector<Want> wants = noticed.orders;
    const BaseRoom* asked = RoomAskedFor(noticed);
    if (IsGuestWaitingForRoom(noticed) || GamePlayController::Instance()->GuestsToCome() > 0) {
        for (BaseRoom* room : noticed.dirty) {
            const float urgency = noticed.free.empty() ? kUrgencyOfNeededRoom : kUrgencyOfSpareRoom;
            wants.push_back({room, kCleaningOrder, room == asked ? urgency + kUrgencyOfSpareRoom : urgency});
        }
    }
    std::ranges::stable_sort(wants, std::greater(), &Want::urgency);
    return wants;
}

const Errands::Products& Recipe(const Want& want) {
    return GameDataManager::Instance()->GetListProductWithOrderId(want.order);
}

bool Begins(const Errands::Products& tray, const Errands::Products& recipe) {
    return tray.size() <= recipe.size() && std::equal(tray.begin(), tray.end(), recipe.begin());
}

/// Which want each hand is for: whole orders first, then those begun.
std::array<const Want*, 2> Assign(const Errands& errands) {
    std::array<const Want*, 2> purpose{};
    for (const bool whole : {true, false}) {
        for (const Want& want : errands.wants) {
            for (size_t hand = 0; hand < purpose.size() && !std::ranges::count(purpose, &want); ++hand) {
                const Errands::Products& tray = errands.trays[hand];
                const bool fits = whole ? tray == Recipe(want) : !tray.empty() && Begins(tray, Recipe(want));
                if (fits && !purpose[hand]) purpose[hand] = &want;
            }
        }
    }
    return purpose;
}

/// The source of the next product of the want, if a visit now would put it on that hand.
Coordinate* NextStep(const Errands& errands, const Want& want, size_t hand) {
    const int product = Recipe(want)[errands.trays[hand].size()];
    Coordinate* source = Errands::SourceOf(product);
    return source && errands.Yield(*source) == std::pair(hand, product) ? source : nullptr;
}

SceneObject* ThrowAway(size_t hand) {
    const Supervisor& supervisor = *Supervisor::Instance();
    if (GamePlayController::Instance()->Level().noTrash || !supervisor.QueuedSpots().empty() ||
        supervisor.IsWorking()) {
        return nullptr;
    }
    const auto button = FindTarget(hand == 0 ? "leftHand" : "rightHand");
    return button ? button->object : nullptr;
}

}  // namespace

SceneObject* NextServiceTap(const Noticed& noticed) {
    const Supervisor& supervisor = *Supervisor::Instance();
    if (supervisor.QueuedSpots().size() >= kMostQueued) return nullptr;
    const Errands errands(AllWants(noticed), noticed, supervisor.CurrentSpot());
    const std::array<const Want*, 2> purpose = Assign(errands);

    const Want* ready = nullptr;
    for (size_t hand = 0; hand < purpose.size(); ++hand) {
        const Want* want = purpose[hand];
        if (!want) continue;
        if (errands.trays[hand] != Recipe(*want)) {
            if (Coordinate* source = NextStep(errands, *want, hand)) return &source->Object();
        } else if (!ready || want->urgency > ready->urgency) {
            ready = want;
        }
    }

    // The second hand is filled on the same trip, but not by turning back half way through a delivery.
    const Coordinate* last =
        supervisor.QueuedSpots().empty() ? supervisor.CurrentSpot() : supervisor.QueuedSpots().back().Get();
    if (ready && (ready->urgency > kPressing || dynamic_cast<const BaseRoom*>(last))) return &ready->spot->Object();

    const size_t emptyHand = std::ranges::find(errands.trays, Errands::Products{}) - errands.trays.begin();
    bool lacksHand = false;
    for (const Want& want : errands.wants) {
        if (std::ranges::count(purpose, &want)) continue;
        lacksHand = emptyHand == errands.trays.size();
        if (lacksHand) break;
        if (Coordinate* source = NextStep(errands, want, emptyHand)) return &source->Object();
    }
    if (ready) return &ready->spot->Object();

    const size_t spareHand = std::ranges::find(purpose, nullptr) - purpose.begin();
    return lacksHand && spareHand < purpose.size() ? ThrowAway(spareHand) : nullptr;
}

}  // namespace velmora
