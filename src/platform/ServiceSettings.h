#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <string>

namespace velmora {

/// What `settings.json` in the user folder says about the outside services. The file and every field are optional.
struct ServiceSettings {
    /// A faulty file gives the defaults and a warning.
    static ServiceSettings Load(const std::filesystem::path& userFolder);

    /// Where remote values come from; empty for the file in the user folder.
    std::string remoteConfigUrl;
};
BOOST_DESCRIBE_STRUCT(ServiceSettings, (), (remoteConfigUrl))

}  // namespace velmora
