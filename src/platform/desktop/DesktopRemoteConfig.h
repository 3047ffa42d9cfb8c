#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/RemoteConfigService.h"

namespace velmora {

/// Remote values from one JSON object, found at `url` or, when that is empty, in the user folder. A value that is not
/// a string stands for its JSON text.
class DesktopRemoteConfig : public RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* kFileName = "remote-config.json";

    DesktopRemoteConfig(const std::filesystem::path& userFolder, std::string url)
        : path(userFolder / kFileName), url(std::move(url)) {}

    TaskOf<FetchInfo> Fetch() override;
    void Activate() override { active = fetched; }
    std::optional<std::string_view> Find(std::string_view key) const override;

    /// No values when there is no such file. Throws when it is faulty.
    static Values ReadFile(const std::filesystem::path& path);
    /// The values of one JSON object. Throws when the text is faulty.
    static Values Parse(std::string_view text);

private:
    const std::filesystem::path path;
    const std::string url;
    Values fetched;
    Values active;
};

}  // namespace velmora
