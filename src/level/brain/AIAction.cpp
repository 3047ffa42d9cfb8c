/*
 * Turns the action names of a behaviour graph into shared objects that act on the guest of
 * whichever brain calls them. `ReadValue` looks a name up in `kActions`, whose entry reads the
 * parameter, if it takes one, and wraps a plain function in a `GuestAction`. The function runs
 * later, when a state that holds the action is entered. Deeds that wait for an outcome clear the
 * brain's flag for it before they start, and the decisions read that flag afterwards.
 */
#include "level/brain/AIAction.h"

#include "level/brain/AIBrain.h"
#include "level/brain/Vocabulary.h"
#include "level/guests/Guest.h"
#include "level/map/MapController.h"

namespace velmora {
namespace {

BOOST_DEFINE_ENUM_CLASS(WhereToOrder, Reception, Room, TaxiWait, BeforeGoRoom)

/// Does something with the brain's guest, if it has one.
class GuestAction : public AIAction {
public:
    using Deed = std::function<void(AIBrain&, Guest&)>;

    explicit GuestAction(Deed deed) : deed(std::move(deed)) {}

    // Reached through the base `OnEnterState`, so it runs once for each entry and not on the
    // ticks. A brain without a guest skips the deed.
    void OneTimeAction(AIBrain& brain) const override {
        if (Guest* guest = brain.getGuest()) deed(brain, *guest);
    }

private:
    Deed deed;
};

std::shared_ptr<AIAction> Does(GuestAction::Deed deed) {
    return std::make_shared<GuestAction>(std::move(deed));
}

// The function is a template argument, not a capture, so the lambda converts to the plain function
// pointer that `Word` stores.
template <void (*deed)(AIBrain&, Guest&)>
constexpr Word<AIAction> Plain(std::string_view name) {
    return {name, [](const ContentNode&) { return Does(deed); }};
}

template <class T, void (*deed)(AIBrain&, Guest&, T)>
constexpr Word<AIAction> With(std::string_view name) {
    const auto make = [](const ContentNode& parameter) {
        // The parameter is read once, as the action is made, and kept by value; the deed does not
        // need the content node afterwards.
        return Does([value = Read<T>(parameter)](AIBrain& brain, Guest& guest) { deed(brain, guest, value); });
    };
    return {name, make, true};
}

void SetTargetLocation(AIBrain&, Guest& guest, int targetNodeId) {
    guest.SetTargetNodeId(targetNodeId);
}

// Reads `roomNodeId` at the moment of entry, so the room must have been chosen before this state
// is entered.
void SetTargetToChoosedRoom(AIBrain&, Guest& guest) {
    guest.SetTargetNodeId(guest.roomNodeId);
}

void SetStateNeedToWait(AIBrain&, Guest& guest, bool isNeedToWait) {
    guest.SetStateNeedToWait(isNeedToWait);
}

void MoveToTarget(AIBrain& brain, Guest& guest) {
    // Cleared before the walk begins: a flag left from the last walk would pass for an arrival,
    // and clearing it afterwards could wipe a real one.
    brain.isReachedTarget = false;
    guest.MoveToTargetNodeId();
}

void StartOrder(AIBrain& brain, Guest& guest, WhereToOrder whereToOrder) {
    brain.isOrderAccepted = brain.isOrderCanceled = false;
    // Only `Room` is told apart; `Reception`, `TaxiWait` and `BeforeGoRoom` all start the order at
    // the guest's location.
    whereToOrder == WhereToOrder::Room ? guest.StartOrderAtRoom() : guest.GuestStartOrderAtLocation();
}

void CalculateStayInRoom(AIBrain& brain, Guest& guest) {
    brain.isEndStayInRoomTime = brain.isHaveOrderInRoom = false;
    guest.StartInRoom();
}

void GuestSwitchTarget(AIBrain&, Guest& guest) {
    guest.OnGuestChangeTarget();
}

void CallBoard(AIBrain&, Guest& guest) {
    MapController::Instance()->CallTaxiForGuest(guest);
}

void CheckIfWasLastGuest(AIBrain&, Guest& guest) {
    guest.CheckIfLastGuestOut();
}

void SetFillMaterial(AIBrain&, Guest& guest, float value) {
    guest.SetFillSpine(value);
}

constexpr std::array kActions{
    With<int, SetTargetLocation>("AIActionSetTargetLocation"),
    Plain<SetTargetToChoosedRoom>("AIActionSetTargetToChoosedRoom"),
    With<bool, SetStateNeedToWait>("AIActionSetStateNeedToWait"),
    Plain<MoveToTarget>("AIActionMoveToTarget"),
    With<WhereToOrder, StartOrder>("AIActionStartOrder"),
    Plain<CalculateStayInRoom>("AIActionCalculateStayInRoom"),
    Plain<GuestSwitchTarget>("AIActionGuestSwitchTarget"),
    Plain<CallBoard>("AIActionCallBoard"),
    Plain<CheckIfWasLastGuest>("AIActionCheckIfWasLastGuest"),
    With<float, SetFillMaterial>("AIActionSetFillMaterial"),
};

}  // namespace

void ReadValue(const ContentNode& node, std::shared_ptr<AIAction>& action) {
    action = ReadWord<AIAction>(node, "action", kActions);
}

}  // namespace velmora
