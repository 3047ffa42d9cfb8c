#pragma once

#include <boost/describe.hpp>

#include "platform/DateTime.h"

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(BuffType, Immortality, AutoSuperStaff, AutoSuperStation, AutoDoubleIncome)

/// A period of unlimited use, in the wallet or in a chest.
struct Buff {
    BuffType type{};
    DateTime startTime;
    int64_t duration = 0;
};
BOOST_DESCRIBE_STRUCT(Buff, (), (type, startTime, duration))

}  // namespace velmora
