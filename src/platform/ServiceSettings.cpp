/*
 * Turns the settings file into a settings object. When the reader returns no text the defaults
 * come back silently; a std::runtime_error from reading or parsing adds a warning.
 */
#include "platform/ServiceSettings.h"

#include "engine/assets/Read.h"
#include "platform/desktop/SmallFile.h"

namespace velmora {

ServiceSettings ServiceSettings::Load(const std::filesystem::path& userFolder) {
    const std::filesystem::path path = userFolder / "settings.json";
    try {
        if (const auto text = ReadSmallFile(path)) return ParseJson<ServiceSettings>(path.string(), *text);
    } catch (const std::runtime_error& error) {
        Log::Warning("the settings are ignored: {}", error.what());
    }
    return {};
}

}  // namespace velmora
