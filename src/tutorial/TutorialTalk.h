#pragma once

#include <boost/describe/enum.hpp>

namespace velmora {

/// Where a step's speaker stands, who it is, and where its talk box goes.
BOOST_DEFINE_ENUM_CLASS(AvatarSide, Left, Right)
BOOST_DEFINE_ENUM_CLASS(AvatarGender, Male, Female)
BOOST_DEFINE_ENUM_CLASS(PositionTalkPanel, Middle, Left, Right, Top, Bottom, BottomRight, BottomLeft, TopRight)

/// The sizes of the highlight, by what it shows. The sizes themselves are in the overlay's template.
BOOST_DEFINE_ENUM_CLASS(HighLighSize, NormalSize, CleanRoom, Objective, GuestRemain, CatalogButton, UpgradeButton,
                        CloseButton, PlayButton, SpeedCircle, PlayButtonAfterSpeed, HotelAtMyHotel)

}  // namespace velmora
