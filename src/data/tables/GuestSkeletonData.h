#pragma once

#include "engine/assets/Asset.h"
#include "engine/skeleton/Rig.h"

namespace velmora {

/// The looks that a guest can have.
struct GuestSkeletonData {
    std::vector<Asset<Rig>> assets;
};
BOOST_DESCRIBE_STRUCT(GuestSkeletonData, (), (assets))

}  // namespace velmora
