#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// A mini bubble is small and hides its order.
BOOST_DEFINE_ENUM_CLASS(GuestTimerType, Mini, Full)

}  // namespace velmora
