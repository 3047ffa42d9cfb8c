#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <map>
#include <string>

namespace velmora {

/// What `settings.json` in the user folder says about the outside services. The file and every field are optional.
struct ServiceSettings {
    /// A faulty file gives the defaults and a warning.
    static ServiceSettings Load(const std::filesystem::path& userFolder);

    /// Where remote values come from; empty for the file in the user folder.
    std::string remoteConfigUrl;

    /// The attribution account: the game's token, and one token for each kind of event, such as "level_cleared"
    /// or "milestone_1001". Secrets: they are never logged.
    std::string attributionAppToken;
    std::map<std::string, std::string, std::less<>> attributionEventTokens;

    /// The ad account and its three ad units. Secrets as well.
    std::string adSdkKey;
    std::string adRewardedUnit;
    std::string adInterstitialUnit;
    std::string adBannerUnit;
};
BOOST_DESCRIBE_STRUCT(ServiceSettings, (),
                      (remoteConfigUrl, attributionAppToken, attributionEventTokens, adSdkKey, adRewardedUnit,
                       adInterstitialUnit, adBannerUnit))

}  // namespace velmora
