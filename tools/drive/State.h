#pragma once

#include "drive/Command.h"

namespace velmora {

/// What the `state` command answers. Fields of the save are null until it is loaded.
Json ReadState(const Session& session);

}  // namespace velmora
