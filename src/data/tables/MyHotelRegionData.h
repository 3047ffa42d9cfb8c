#pragma once

#include "data/ExpectIds.h"
#include "data/wallet/RewardElement.h"

namespace velmora {

/// A hotel as the lobby knows it.
struct MyHotelData {
    /// Its position in the region + 1.
    int id = 0;
    std::string contentDescription;
    std::string hotelName;
    /// Levels to pass here before the next hotel opens.
    int amountLevelToPass = 60;
    /// The coins that it pays, again and again, each time after that many minutes.
    int amountCoinReward = 400;
    int minutesToCountdown = 240;
    /// Granted when the next hotel opens.
    std::vector<RewardElement> listReward;
};
BOOST_DESCRIBE_STRUCT(MyHotelData, (),
                      (id, contentDescription, hotelName, amountLevelToPass, amountCoinReward, minutesToCountdown,
                       listReward))

/// The hotels of one region, in the order of play.
struct MyHotelRegionData {
    std::vector<MyHotelData> regionHotelsData;

    const MyHotelData* GetMyHotelData(int id) const { return FindById(regionHotelsData, id); }
    const MyHotelData& GetMyHotelDatByIndex(int index) const { return regionHotelsData.at(index); }
    int GetLenghtHotel() const { return static_cast<int>(regionHotelsData.size()); }
    const std::vector<MyHotelData>& GetAllHotel() const { return regionHotelsData; }
    bool IsContainThisHotel(int id) const { return GetMyHotelData(id) != nullptr; }
    /// 0 for an unknown id.
    int IndexOfHotel(int id) const {
        const MyHotelData* hotel = GetMyHotelData(id);
        return hotel ? static_cast<int>(hotel - regionHotelsData.data()) : 0;
    }

    void Check(const ContentNode& at) const { ExpectIdsInOrder(at, "hotel", regionHotelsData); }
};
BOOST_DESCRIBE_STRUCT(MyHotelRegionData, (), (regionHotelsData))

}  // namespace velmora
