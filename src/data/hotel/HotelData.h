#pragma once

#include "data/hotel/ChapterChest.h"
#include "data/hotel/ItemData.h"
#include "data/hotel/LevelData.h"
#include "data/hotel/LevelDesignData.h"
#include "data/hotel/ListOrFile.h"

namespace velmora {

/// The numbers that hold throughout a hotel.
struct GeneralData {
    float guestMoveSpeed = 0;
    float staffMoveSpeed = 0;
    /// Coins bought by one diamond.
    int gemExchangeRate = 0;
    /// Added at check-in for the room type that the guest asked for.
    int tip = 0;
    int coinPerLike = 0, coinPerKey = 0, coinPerHappy = 0;
    int coinNoMissingOrder = 0, coinNoMissingKey = 0, coinNoThrowTrash = 0;
    /// Lost with each phase of patience that a guest passes.
    int coinMinus = 0;
    /// The shares of a patience bubble's time.
    float percentGreen = 0, percentYellow = 0, percentRed = 0;
};
BOOST_DESCRIBE_STRUCT(GeneralData, (),
                      (guestMoveSpeed, staffMoveSpeed, gemExchangeRate, tip, coinPerLike, coinPerKey, coinPerHappy,
                       coinNoMissingOrder, coinNoMissingKey, coinNoThrowTrash, coinMinus, percentGreen, percentYellow,
                       percentRed))

/// The rules of one hotel. Lists keep their authored order, and a lookup takes the first match.
struct HotelData {
    int id = 0;
    GeneralData general;
    ListOrFile<ItemData> items;
    ListOrFile<LevelData> levels;
    ListOrFile<ChapterChest> chests;
    ListOrFile<OrderData> orders;
    ListOrFile<LevelDesignData> timeLines;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(HotelData, (), (id, general, items, levels, chests, orders, timeLines))

}  // namespace velmora
