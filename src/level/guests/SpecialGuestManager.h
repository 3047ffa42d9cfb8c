#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "level/guests/SpecialGuestData.h"

namespace velmora {

class Guest;
class SpecialRoom;
struct BrainStateData;
struct Rig;

/// Sends one special guest per level to the hotel's special room, once that room is unlocked. It comes between 10
/// and 12 s into the level, outside the level's count of guests, with four orders whose prices add up to the
/// level's target.
class SpecialGuestManager : public Component {
public:
    static constexpr float MIN_TIME_SPAWN = 10.0f;
    static constexpr float MAX_TIME_SPAWN = 12.0f;

    void OnGameStart();
    void CheckSpawnSpecialGuest(float timeline);
    void SpawnGuest();
    /// For the tutorial: at once.
    void ForceSpawnGuest() { SpawnGuest(); }
    void OnGameCountDone();
    void OnGameEnd();
    Vec2 GetGuestPosition() const;
    void Check(const ContentNode& at) const;

    /// It was sent this level, and has not left.
    bool IsGuestHere() const;
    float SpawnTime() const { return _timelineSpawn; }

    Asset<BrainStateData> brainOfGuest;
    Ref<Guest> specialGuest;
    Asset<SpecialGuestData> _specialGuestData;
    Ref<SpecialRoom> _specialRoom;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// Its four orders; empty when the level's target cannot be met.
    std::vector<int> ChooseOrders() const;
    /// Off the level at once, its look handed back.
    void Dismiss();

    float _timelineSpawn = 0;
    bool isSpawnedGuest = false;

    BOOST_DESCRIBE_CLASS(SpecialGuestManager, (Component),
                         (brainOfGuest, specialGuest, _specialGuestData, _specialRoom), (), ())
};

}  // namespace velmora
