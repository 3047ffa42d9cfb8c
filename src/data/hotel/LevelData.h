#pragma once

#include "data/hotel/MissionType.h"
#include "data/hotel/OrderData.h"

namespace velmora {

class ContentNode;

/// The tier of an item that a level is designed for.
struct LevelOrderDataExpected {
    int idItem = 0;
    int levelExpect = 0;
};
BOOST_DESCRIBE_STRUCT(LevelOrderDataExpected, (), (idItem, levelExpect))

/// A level's mission and its budget of orders. Times are in seconds.
struct LevelData {
    /// The level's number, from 1.
    int id = 0;
    int time = 0;
    int customerCount = 0;
    MissionType missionType{};
    int missionValue = 0;
    /// The side conditions.
    bool noTrash = false, noLeave = false, noMissOrder = false;
    bool isHardLevel = false;
    /// In-room orders in all, and the range of the summed price of those planned at random.
    int amountOrder = 0;
    int minCoin = 0, maxCoin = 0;
    /// The rest between two phases of in-room orders.
    float phaseRestMin = 0, phaseRestMax = 0;
    /// The most rooms released in one phase.
    int phaseLimit = 0;
    /// What a phase allows for walking.
    float moveTime = 0;
    /// Guests who get a mini order before their room.
    int amountOrderBeforeRoom = 0;
    std::vector<LevelOrderDataExpected> listLevelItem;
    std::vector<LevelOrderDataExpected> listLevelMachine;
    /// Plans fixed by the designer: none, or one for each guest.
    std::vector<GuestOrderData> listDefaultGuestOrderDatas;

    /// The orders left for random planning.
    int TotalOrder() const;
    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (id, time, customerCount, missionType, missionValue, noTrash, noLeave, noMissOrder, isHardLevel,
                       amountOrder, minCoin, maxCoin, phaseRestMin, phaseRestMax, phaseLimit, moveTime,
                       amountOrderBeforeRoom, listLevelItem, listLevelMachine, listDefaultGuestOrderDatas))

}  // namespace velmora
