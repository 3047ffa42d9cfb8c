#pragma once

#include <boost/describe/enum.hpp>

namespace velmora {

/// `Default` is the lobby, and lasts until the start banner has gone.
BOOST_DEFINE_ENUM_CLASS(GameState, Default, Play, Pause, End)

}  // namespace velmora
