#pragma once

#include <boost/describe.hpp>
#include <vector>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(OrderType, CheckIn, CheckOut, InRoom, BeforeInRoom, Other)

/// Something that a guest can ask for.
struct OrderData {
    int id = 0;
    /// Item ids, in the order in which they are put together.
    std::vector<int> productId;
    OrderType type{};
};
BOOST_DESCRIBE_STRUCT(OrderData, (), (id, productId, type))

/// An order with its weight in a random pick.
struct OrderUnreliable {
    int id = 0;
    float value = 0;
};
BOOST_DESCRIBE_STRUCT(OrderUnreliable, (), (id, value))

/// The in-room orders planned for one guest.
struct GuestOrderData {
    std::vector<int> listOrders;
    /// Whether the planner may replace and extend them.
    bool isAllowRandom = true;
};
BOOST_DESCRIBE_STRUCT(GuestOrderData, (), (listOrders, isAllowRandom))

}  // namespace velmora
