#pragma once

#include <optional>

#include "data/save/UserData.h"

namespace velmora {

/// Takes the five records to and from the `SaveStore`, as JSON. A save answers as `SaveStore::Save` does. A load is
/// empty when the key is missing, and throws a `ContentError` for a record that is malformed or impossible.
class IoHelper {
public:
    static bool SaveUserHash(const Hash& hash);
    static bool SaveUserInfo(const UserInfo& info);
    static bool SaveUserAsset(const UserAsset& asset);
    static bool SaveGameProgress(const Progress& progress);
    static bool SaveTempData(const TempData& temp);

    static std::optional<Hash> LoadHashData();
    static std::optional<UserInfo> LoadUserInfo();
    static std::optional<UserAsset> LoadUserAsset();
    static std::optional<Progress> LoadGameProgress();
    static std::optional<TempData> LoadTempData();
};

}  // namespace velmora
