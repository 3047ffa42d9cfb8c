#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(FeatureType, LIKE, HAPPY, CHECKIN_RIGHTKEY, NO_MISS_ORDER, THROW_TRASH, NO_MISS_KEY)

/// The hotel index and the level with which a rule comes into play.
struct Feature {
    FeatureType type{};
    int hotelUnlock = 0;
    int levelUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(Feature, (), (type, hotelUnlock, levelUnlock))

struct FeatureDescription {
    std::vector<Feature> data;
};
BOOST_DESCRIBE_STRUCT(FeatureDescription, (), (data))

}  // namespace velmora
