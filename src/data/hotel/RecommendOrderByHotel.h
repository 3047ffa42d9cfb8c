#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace velmora {

/// One recommended step: that item to that tier.
struct RecommendOrder {
    int id = 0;
    int tier = 0;
    std::string itemName;
};
BOOST_DESCRIBE_STRUCT(RecommendOrder, (), (id, tier, itemName))

/// The order in which a hotel is best upgraded.
struct RecommendOrderByHotel {
    int id = 0;
    std::vector<RecommendOrder> listRecommendOrder;
};
BOOST_DESCRIBE_STRUCT(RecommendOrderByHotel, (), (id, listRecommendOrder))

}  // namespace velmora
