#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/RecordFile.h"
#include "platform/desktop/SystemClock.h"

namespace velmora {

class Application;

struct DesktopPlatform {
    /// Empty for `UserFolder::DefaultPath`.
    std::filesystem::path userFolder;
    std::shared_ptr<WallClock> clock = std::make_shared<SystemClock>();
    Durability durability = Durability::Synced;
};

/// Hands the application its `UserFolder`, `ServiceSettings` and every interface of `platform/`. Throws
/// `std::runtime_error`, with one line for the player, when the folder cannot be opened or is in use.
void ProvideDesktopPlatform(Application& app, const DesktopPlatform& platform);

}  // namespace velmora
