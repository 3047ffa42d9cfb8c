#include "level/LevelResults.h"

namespace velmora {

int LevelResults::ValueOf(MissionType mission) const {
    switch (mission) {
        case MissionType::Coin:
            return coinEarn;
        case MissionType::CheckIn:
            return key;
        case MissionType::Like:
            return like;
        case MissionType::Happy:
            return happy;
        case MissionType::CheckInRightKey:
            return rightKey;
    }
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
