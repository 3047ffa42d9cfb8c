#pragma once

#include "level/map/MapController.h"
#include "tutorial/overlay/TutorialBaseActionHighLight.h"

namespace velmora {

/// Points at the cleaning supplies; the tap always sends the supervisor for them.
class TutorialActionHighLightCleanSuppliesArea : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCleanSuppliesArea, (TutorialBaseActionHighLight), (), (), ())
};

/// Points beside the automatic machine; the tap takes from its shelf.
class TutorialActionHighLightCoffee : public TutorialBaseActionHighLight {
public:
    Vec3 offset{0};

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCoffee, (TutorialBaseActionHighLight), (offset), (), ())
};

/// Points beside the spot of a node; the tap may count as a tap on that spot.
class TutorialActionHighLightCoordinate : public TutorialBaseActionHighLight {
public:
    int nodeId = 0;
    Vec3 offset{0};
    bool isTreatAsTouch = true;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCoordinate, (TutorialBaseActionHighLight),
                         (nodeId, offset, isTreatAsTouch), (), ())
};

/// Points at one of the machines that the supervisor works; a tap on it sets him to work there.
class TutorialActionHighLightManualMachine : public TutorialBaseActionHighLight {
public:
    int indexMachine = 0;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightManualMachine, (TutorialBaseActionHighLight), (indexMachine), (), ())
};

/// Points just above the supervisor.
class TutorialActionHighLightNoah : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightNoah, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at one room; a tap on it is a tap on the room.
class TutorialActionHighLightRoom : public TutorialBaseActionHighLight {
public:
    int indexRoom = 0;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightRoom, (TutorialBaseActionHighLight), (indexRoom), (), ())
};

/// Points beside a guest of the hotel, or at the hotel's origin while there is none.
class TutorialActionHightLightCurrentGuest : public TutorialBaseActionHighLight {
public:
    Vec3 offset{0};

private:
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHightLightCurrentGuest, (TutorialBaseActionHighLight), (offset), (), ())
};

/// Points beside the check-in or the check-out desk; the tap calls the receptionist there.
class TutorialActionHightLightReceipt : public TutorialBaseActionHighLight {
public:
    MapController::CheckingLocation CheckingLocationType = MapController::CheckingLocation::CheckIn;
    Vec2 offset{-0.95f, 0};

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHightLightReceipt, (TutorialBaseActionHighLight), (CheckingLocationType, offset),
                         (), ())
};

}  // namespace velmora
