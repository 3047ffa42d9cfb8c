#pragma once

#include "tutorial/overlay/TutorialBaseActionHighLight.h"

namespace velmora {

/// Points at the lobby's hotels button; the tap opens the hotels.
class TutoriaActionHighlightHotelButton : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutoriaActionHighlightHotelButton, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at the lobby's upgrade button; the tap opens the catalogue.
class TutorialActionHighLightCatalog : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCatalog, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at the lobby's play button; the tap does what that button does.
class TutorialActionHighLightPlayButton : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightPlayButton, (TutorialBaseActionHighLight), (), (), ())
};

/// Turns the hotel carousel to one hotel and points at the middle, where it stands; the tap is a tap on that hotel.
class TutorialActionHighLightHotelElement : public TutorialBaseActionHighLight {
public:
    int indexHotel = 0;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightHotelElement, (TutorialBaseActionHighLight), (indexHotel), (), ())
};

/// Points at the hotel carousel's next button.
class TutorialActionHighLightMyHotelNextButton : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightMyHotelNextButton, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at one reward of an opened chest.
class TutorialActionHighLightFirstRewardElement : public TutorialBaseActionHighLight {
public:
    int index = 0;
    Vec2 offset{0};

private:
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightFirstRewardElement, (TutorialBaseActionHighLight), (index, offset), (),
                         ())
};

}  // namespace velmora
