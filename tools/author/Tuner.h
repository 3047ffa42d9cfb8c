#pragma once

#include "author/Drafter.h"
#include "author/Trial.h"

namespace velmora {

/// Plays one level with the bot until its pace is one that can be kept, then sets its target from what the bot reached.
Draft TuneLevel(const Drafter& drafter, int hotel, int level, const std::filesystem::path& scratch);

}  // namespace velmora
