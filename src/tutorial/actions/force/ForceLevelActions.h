#pragma once

#include "engine/core/Math.h"
#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// Brings the next guest of the level in at once, wanting that room type when one is given, and with a mini order
/// before its room when `isWearFloral` is set (in the snow lodge: warming up by the fire).
class TutorialActionForceSpawnGuest : public TutorialOneShotAction {
public:
    bool isWearFloral = false;
    int defaultRoomId = -1;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionForceSpawnGuest, (TutorialOneShotAction), (isWearFloral, defaultRoomId), (), ())
};

/// Brings the special guest in at once, in a hotel that has one.
class TutorialActionForceSpawnSpecialGuest : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionForceSpawnSpecialGuest, (TutorialOneShotAction), (), (), ())
};

/// Puts a guest straight into a room, checked in, who orders there the one product `idItem` when `isOrderItem`, and
/// else what the level planned for it.
class TutorialActionEnableGuestInRoom : public TutorialOneShotAction {
public:
    bool isOrderItem = true;
    int idItem = 0;
    int idRoom = 0;
    /// From the room's place to where the guest stands.
    Vec3 offset{0};

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionEnableGuestInRoom, (TutorialOneShotAction),
                         (isOrderItem, idItem, idRoom, offset), (), ())
};

/// The guest in that room runs out of patience with its order, down to the last of it.
class TutorialActionStartAngryOrder : public TutorialOneShotAction {
public:
    int idRoom = 0;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionStartAngryOrder, (TutorialOneShotAction), (idRoom), (), ())
};

/// Taps the cleaning cart twice, so that the supervisor fetches a cleaning item for each hand.
class TutorialActionSupPickCleanSup : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSupPickCleanSup, (TutorialOneShotAction), (), (), ())
};

}  // namespace velmora
