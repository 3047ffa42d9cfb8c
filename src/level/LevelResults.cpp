/*
 * Maps a mission type to the count it goes by and to the way of losing that belongs to it. The two
 * switches run in parallel, so a new mission type needs a case in both.
 */
#include "level/LevelResults.h"

namespace velmora {

int LevelResults::ValueOf(MissionType mission) const {
    switch (mission) {
        case MissionType::Coin:
            return _totalCoinEarn;
        case MissionType::CheckIn:
            return _totalKey;
        case MissionType::Like:
            return _totalLike;
        case MissionType::Happy:
            return _totalHappy;
        case MissionType::CheckInRightKey:
            return _totalRightKey;
    }
    // Reached only by a value outside the cases above, which then counts as no progress.
    return 0;
}

MissionFailType FailTypeOf(MissionType mission) {
    switch (mission) {
        case MissionType::Coin:
            return MissionFailType::coin;
        case MissionType::CheckIn:
            return MissionFailType::checkIn;
        case MissionType::Like:
            return MissionFailType::like;
        case MissionType::Happy:
            return MissionFailType::happy;
        case MissionType::CheckInRightKey:
            return MissionFailType::checkinRightKey;
    }
    return MissionFailType::none;
}

}  // namespace velmora
