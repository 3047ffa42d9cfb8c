#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

class Guest;
struct LevelData;

/// What the level needs of its heads-up display. Its object is switched on for a level, and that object's first child
/// is the bar that slides in, to anchored y 0.
class LevelHud : public Component {
public:
    virtual void Initialize(const LevelData& level) = 0;
    virtual void Reset() = 0;
    /// Switches on the object of the start banner, which `OpenStartLevel` then plays.
    virtual void ActivateStartLevel() = 0;
    virtual void OpenStartLevel() = 0;

    virtual void SetGuestCount(int count) = 0;
    virtual void SetMissionProgress(float count) = 0;
    virtual void BoosterOnClick(int index) = 0;

    virtual void Money(int value, Guest& guest) = 0;
    virtual void DoubleMoney(int value, int value2, Guest& guest) = 0;
    virtual void Like(Guest& guest, bool isMission) = 0;
    virtual void OrderHappy(Guest& guest) = 0;
    virtual void Happy(Guest& guest, bool isMission) = 0;
    virtual void ThankYou(Guest& guest) = 0;
    /// At a point of its canvas, in pixels from the middle.
    virtual void CircleFx(Vec2 position) = 0;
    virtual void RocketFx() = 0;

    virtual Vec2 GetPositionObjective() const = 0;
    virtual Vec2 GetPositionCondition() const = 0;
    virtual Vec2 GetPositionGuest() const = 0;
    virtual Vec2 GetPositionHand(bool isRightHand) const = 0;
    virtual Vec2 GetBoosterPosition(int index) const = 0;

private:
    BOOST_DESCRIBE_CLASS(LevelHud, (Component), (), (), ())
};

}  // namespace velmora
