#pragma once

#include <vector>

#include "engine/assets/Sprite.h"

namespace velmora {

/// The pictures of the hotels of the carousel, by position in the region.
struct MyHotelResource {
    /// As a hotel looks while its reward counts down.
    std::vector<Sprite> listSpriteHotel;
    /// As it looks with its reward ready.
    std::vector<Sprite> listSpriteHotelHighLight;
    /// For a locked hotel that has no picture of its own.
    Sprite spriteHotelLocking;
};
BOOST_DESCRIBE_STRUCT(MyHotelResource, (), (listSpriteHotel, listSpriteHotelHighLight, spriteHotelLocking))

}  // namespace velmora
