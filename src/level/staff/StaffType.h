#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// Who serves a spot.
enum class StaffType { Supervisor, Receptionist };
BOOST_DESCRIBE_ENUM(StaffType, Supervisor, Receptionist)

}  // namespace velmora
