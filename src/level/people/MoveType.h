#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// How a character gets along an edge of the path graph.
BOOST_DEFINE_ENUM_CLASS(MoveType, Walk, Lift, Sit, Stand)

}  // namespace velmora
