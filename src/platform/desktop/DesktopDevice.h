#pragma once

#include <filesystem>

#include "platform/Device.h"

namespace velmora {

/// The id is drawn at random and kept in the user folder, so it says nothing about the machine. The language comes
/// from the locale variables.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const std::filesystem::path& folder);

    std::string UniqueId() const override { return id; }
    std::string SystemLanguage() const override;

private:
    std::string id;
};

}  // namespace velmora
