#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"

namespace velmora {

class Coordinate;
class MapController;
struct HotelData;
struct ItemData;
struct LevelData;
struct OrderData;

/// Holds a hotel's scene, data, paths and behaviour graph against each other and against what the level's code relies
/// on. The first mistake is thrown as a `ContentError` with the file and the place that hold it.
class HotelCheck {
public:
    /// `at` is the registry's description.
    static void Run(const MapController& map, const ContentNode& at);

private:
    static constexpr int kCleaningItem = 1;

    HotelCheck(const MapController& map, const ContentNode& at) : map(map), at(at) {}

    // HotelCheckData.cpp
    void CheckOrders() const;
    void CheckOrder(const OrderData& order, const std::string& place) const;
    void CheckPictures() const;
    void CheckPlan(const LevelData& level, const std::string& place) const;
    void CheckPlanPrice(const OrderData& order, const LevelData& level, const std::string& place) const;

    // HotelCheckScene.cpp
    void CheckLists() const;
    void CheckRooms() const;
    void CheckItemsOf(const Coordinate& spot, const std::string& place) const;
    void CheckSources() const;
    void CheckTierLooks() const;

    // HotelCheckPaths.cpp
    void CheckEntrances() const;
    void CheckNodesOf(const Coordinate& spot, const std::string& place) const;
    void CheckBrain() const;
    void RequireNode(int node, const std::string& place) const;
    void RequireWay(int from, int to, const std::string& place) const;
    void RequireRoundTrip(int from, int to, const std::string& place) const;
    /// Settles a spot that is left to take the nearest node.
    int NodeOf(const Coordinate& spot, int given) const;
    /// Where guests line up to check in.
    int ReceptionNode() const;

    const HotelData& Data() const;
    const ItemData& RequireItem(int id, const std::string& place) const;
    /// An item whose tiers can be looked up.
    const ItemData& RequireTiers(int id, const std::string& place) const;
    /// Itself, or the main item of a sub-item.
    int TierItemOf(int id, const std::string& place) const;
    /// The tiers that the saved tier of that item can take.
    size_t TierCountOf(const ItemData& item) const;
    std::vector<const OrderData*> InRoomOrders() const;

    /// A place is a path of fields and indexes from the registry's description, which goes on into the files named.
    template <class... Args>
    void Require(bool holds, const std::string& place, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) Fail(place, fmt::format(problem, std::forward<Args>(args)...));
    }
    [[noreturn]] void Fail(const std::string& place, std::string_view problem) const;

    const MapController& map;
    const ContentNode& at;
};

}  // namespace velmora
