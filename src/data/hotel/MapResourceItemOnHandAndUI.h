#pragma once

#include <boost/describe.hpp>

#include "engine/assets/Sprite.h"

namespace velmora {

/// The pictures of one order, each list indexed by tier.
struct MappingIdWithListSprite {
    int id = 0;
    /// As the staff carry it; empty for what is not carried.
    std::vector<Sprite> sprOnHand;
    std::vector<Sprite> sprUI;
};
BOOST_DESCRIBE_STRUCT(MappingIdWithListSprite, (), (id, sprOnHand, sprUI))

struct MapResourceItemOnHandAndUI {
    std::vector<MappingIdWithListSprite> listResourceItemOnHandAndUI;
};
BOOST_DESCRIBE_STRUCT(MapResourceItemOnHandAndUI, (), (listResourceItemOnHandAndUI))

}  // namespace velmora
