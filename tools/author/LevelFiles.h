#pragma once

#include <filesystem>

#include "author/Drafter.h"

namespace velmora {

/// Writes levels.json and timelines.json into a hotel's folder, laid out for editing by hand.
void WriteLevels(const std::filesystem::path& hotelFolder, const std::vector<Draft>& drafts);

/// Makes `folder` a view of the baked content in which that hotel's files may be replaced, and gives their folder.
std::filesystem::path MakeTrialContent(const std::filesystem::path& folder, int hotel);

}  // namespace velmora
