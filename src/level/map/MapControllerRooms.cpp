/*
 * Picks a room type by difficulty and gathers the rooms that a phase has to count. Each check-in
 * order is scored by its rooms in use and by the guests at reception who ask for it, and the easy,
 * hard and normal choices are made from those scores. The keys of the scores are order ids, not
 * room ids. GetRoomForCalculatePhase works without scores: it collects the rooms that need
 * service, shuffles them and puts the one asked for at the desk in front.
 */
#include "data/GameDataManager.h"
#include "engine/core/Random.h"
#include "level/GamePlayController.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "shell/utilities/Utils.h"

namespace velmora {
namespace {

constexpr int kFullScore = 4;
constexpr int kDirtyScore = 3;
constexpr int kAskedForScore = 4;
/// An easy guest takes any type up to this score.
constexpr int kEasyScore = 5;
/// Above any score or number of orders.
constexpr int kBound = 200;

std::vector<Room*> RoomsIn(const std::vector<Ref<BaseRoom>>& rooms, std::initializer_list<RoomState> states) {
    std::vector<Room*> found;
    for (BaseRoom* each : rooms) {
        auto* room = dynamic_cast<Room*>(each);
        // Rooms of another class fail the cast and are left out, as are rooms whose object is
        // inactive.
        if (room && room->Object().IsActiveSelf() && std::ranges::count(states, room->state)) found.push_back(room);
    }
    return found;
}

// A room type is an order whose products are the ids of its rooms.
bool IsOfType(const BaseRoom& room, const OrderData& type) {
    return std::ranges::count(type.productId, room.id) > 0;
}

}  // namespace

BaseRoom* MapController::GetRoom(int index) const {
    // An index out of range falls back to the first room; only an empty list throws.
    return rooms.at(index >= 0 && index < std::ssize(rooms) ? index : 0);
}

std::vector<Room*> MapController::GetEmptyRoom() const {
    return RoomsIn(rooms, {RoomState::CleanAndEmpty});
}

std::vector<Room*> MapController::GetDirtyRoom() const {
    return RoomsIn(rooms, {RoomState::Dirty});
}

std::vector<Room*> MapController::GetDirtyAndFullRoom() const {
    return RoomsIn(rooms, {RoomState::Full, RoomState::Dirty});
}

MapController::Scores MapController::ScoreRoomTypes() const {
    const GameDataManager& data = *GameDataManager::Instance();
    const std::vector<Room*> inUse = GetDirtyAndFullRoom();
    const std::vector<int> askedFor = GetCheckLocation(CheckingLocation::CheckIn)->GetAllOrderAtRecept();
    Scores scores;
    // Every type is scored, those whose rooms are all locked too: a guest may ask for a room that the player cannot
    // give yet, and takes another key.
    for (const OrderData* type : data.GetAllCheckInOrder()) {
        // A type with one full room, one dirty room and one request at reception scores 4 + 4 + 3
        // = 11.
        int score = kAskedForScore * static_cast<int>(std::ranges::count(askedFor, type->id));
        for (const Room* room : inUse) {
            if (IsOfType(*room, *type)) score += room->state == RoomState::Full ? kFullScore : kDirtyScore;
        }
        scores.emplace_back(type->id, score);
    }
    return scores;
}

int MapController::GetKeyHadMinMaxValueOfDictIn(const Scores& scores, bool isMin) {
    int result = 0;
    int bound = isMin ? kBound : -1;
    for (const auto& [type, score] : scores) {
        // An equal score is skipped, so the first of equals wins: with scores 4, 0, 0 the minimum
        // is the second type. With no scores the result stays 0.
        if (isMin ? score >= bound : score <= bound) continue;
        result = type;
        bound = score;
    }
    return result;
}

int MapController::GetMinMaxRemainOrderOfIdTypeRoom(int id, bool isMin) const {
    const OrderData* type = GameDataManager::Instance()->GetCheckInDataById(id);
    // These starting values are also the answer for an unknown type or one without rooms: 200 for
    // the minimum, 0 for the maximum.
    int result = isMin ? kBound : 0;
    for (const BaseRoom* room : rooms) {
        if (!type || !IsOfType(*room, *type)) continue;
        const int remaining = room->GetGuestRemainOrder();
        result = isMin ? std::min(result, remaining) : std::max(result, remaining);
    }
    return result;
}

int MapController::GetRoomEasyOrHard(bool isEasy) const {
    const Scores scores = ScoreRoomTypes();
    const int pivot = GetKeyHadMinMaxValueOfDictIn(scores, isEasy);
    const auto pivotEntry = std::ranges::find(scores, pivot, &Scores::value_type::first);
    // With no scores the pivot is 0 and has no entry, so there is nothing to choose from.
    if (pivotEntry == scores.end()) return pivot;

    if (isEasy) {
        Scores quiet = scores;
        // Any type that scores at most 5 may be drawn, not just the quietest: of the scores 0, 4
        // and 7 the first two stay. If none stays, the type with the lowest score is taken.
        std::erase_if(quiet, [](const auto& entry) { return entry.second > kEasyScore; });
        return quiet.empty() ? pivot : quiet[Random::Shared().Range(0, static_cast<int>(quiet.size()))].first;
    }
    // Of the busiest types, the one that will be free soonest; the first of equals.
    int soonest = pivot;
    int bound = kBound;
    for (const auto& [type, score] : scores) {
        if (score != pivotEntry->second) continue;
        // A type is measured by its room with the most orders left. Of two equally busy types, one
        // with rooms at 1 and 3 counts as 3 and loses to one with rooms at 2 and 2.
        if (const int ordersLeft = GetMinMaxRemainOrderOfIdTypeRoom(type, false); ordersLeft < bound) {
            soonest = type;
            bound = ordersLeft;
        }
    }
    return soonest;
}

int MapController::GetRoomNormal() const {
    const int easy = GetRoomEasyOrHard(true);
    const int hard = GetRoomEasyOrHard(false);
    for (const auto& [type, score] : ScoreRoomTypes()) {
        // The first type in data order that is neither choice is taken, or the easy one if there
        // is no third. The easy choice may be random, so equal scores can still give different
        // results.
        if (type != easy && type != hard) return type;
    }
    return easy;
}

std::vector<BaseRoom*> MapController::GetRoomForCalculatePhase() const {
    const CheckInLocation& desk = *GetCheckLocation(CheckingLocation::CheckIn);
    const bool areRoomsNeeded =
        GamePlayController::Instance()->guestFactory->GetNumberCustomerLeft() > 0 || desk.IsHaveGuestHere();
    std::vector<BaseRoom*> found;
    for (BaseRoom* room : rooms) {
        // A full room counts only once its guest is ready to order. A dirty one counts only while
        // guests are still to come or stand at the check-in desk, as otherwise nobody needs it.
        const bool isReady = room->state == RoomState::Full && room->IsCurrentGuestReadyForOrderInRoom();
        if (isReady || (areRoomsNeeded && room->state == RoomState::Dirty)) found.push_back(room);
    }
    Utils::Shuffle(found);

    const int askedFor = desk.GetRoomIdOfServeringGuest();
    const auto wanted = std::ranges::find_if(
        found, [&](const BaseRoom* room) { return room->id == askedFor && room->state != RoomState::Dirty; });
    // This has to follow the shuffle, which would undo it. Rotating moves one room to the front
    // and keeps the order of the others: [A, B, W, C] becomes [W, A, B, C]. A dirty room is not
    // moved forward.
    if (wanted != found.end()) std::rotate(found.begin(), wanted, wanted + 1);
    return found;
}

}  // namespace velmora
