#pragma once

#include "level/spots/BaseRoom.h"

namespace velmora {

class ParticleSystem;
class Skeleton;
class SkeletonAnimationController;

/// An ordinary bedroom. It goes round from clean and empty to full with a key, to dirty when its guest leaves, and back
/// when the supervisor or the magic wand has cleaned it.
class Room : public BaseRoom {
public:
    void Initialized() override;
    void ResetLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;

    bool CanGuestMoveHere() const override;
    void OnGuestMoveComplete(Guest& guest) override;
    void OnGuestLeave(Guest& guest) override;
    void ServeGuest(Guest& guest) override;
    void OnGuestStartOrder() override;
    void OnGuestOrderComplete() override;
    void SetRoomSleep(bool enable) override;

    /// Its key has been handed out.
    void SetGuestMoveToThisRoom();
    /// Frees the room again should that holder of its key leave the hotel without coming.
    void ExpectGuest(Guest& guest);
    void Highlight(bool active);
    void SetDirtyRoom();
    void ClearGuest();
    /// Ends the cleaning of a dirty room; does nothing to any other.
    void WorkComplete();
    /// Cleans it by magic.
    void FairyTaleFx();

    bool IsGlowing() const { return glow->IsActiveSelf(); }
    bool IsBeingCleaned() const { return isBeingCleaned; }

    Ref<SceneObject> dirty;
    /// Closed while a guest is inside and wants nothing.
    Ref<SceneObject> door;
    Ref<SceneObject> glow;

private:
    void StartCleaning();
    void StopCleaning();
    void OpenForGuests();
    Task CleanByMagic();
    Task WatchKeyHolder(Ref<Guest> guest);

    OptionalRef<SkeletonAnimationController> doorCard;
    Ref<ParticleSystem> sleep;
    Ref<ParticleSystem> cleaning;
    Ref<ParticleSystem> fairy;
    Ref<ParticleSystem> cleanDone;
    Ref<Skeleton> magicWandAnim;

    bool isBeingCleaned = false;
    RoutineHandle magic, keyWatch;

    BOOST_DESCRIBE_CLASS(Room, (BaseRoom), (dirty, door, glow), (),
                         (doorCard, sleep, cleaning, fairy, cleanDone, magicWandAnim))
};

}  // namespace velmora
