/*
 * Reads or creates the device id once, on construction, and works out the language from the
 * environment at each call.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace velmora {

DesktopDevice::DesktopDevice(const std::filesystem::path& folder) {
    constexpr size_t kIdDigits = 32;
    const std::filesystem::path path = folder / "device-id";
    std::ifstream(path) >> id;
    // A missing or damaged file leaves an id that fails this test, so a new one is drawn: four
    // numbers of eight hex digits each.
    if (id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return;

    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    if (!(std::ofstream(path) << id << std::endl)) Log::Error("Cannot write {}", path.string());
}

std::string DesktopDevice::SystemLanguage() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // Cuts the locale at its first separator: "de_DE.UTF-8" gives "de", and the list "fr:en"
        // gives "fr".
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        if (language.empty() || language == "C" || language == "POSIX") break;
        return std::string(language);
    }
    return "en";
}

}  // namespace velmora
