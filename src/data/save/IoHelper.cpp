/*
 * Stores each of the five records as JSON text under its own key, so that saving one leaves the
 * others as they were. The public methods only pair a record type with its key; `Save` and `Load`
 * do the work.
 */
#include "data/save/IoHelper.h"

#include "engine/assets/Write.h"
#include "engine/core/Application.h"
#include "platform/SaveStore.h"

namespace velmora {
namespace {

// Records already on a device are found by these strings. After a change, `Load` would come back
// empty for them.
constexpr const char* kHashKey = "USER_HASH_PATH";
constexpr const char* kInfoKey = "USER_PATH";
constexpr const char* kAssetKey = "USER_ASSET_PATH";
constexpr const char* kProgressKey = "GAME_PROGRESS_PATH";
constexpr const char* kTempKey = "USER_TEMP_PATH";

template <class T>
bool Save(const char* key, const T& record) {
    return AppService<SaveStore>().Save(key, ToJson(record));
}

template <class T>
std::optional<T> Load(const char* key) {
    const auto text = AppService<SaveStore>().Load(key);
    // A missing key is no error; the caller gets an empty optional and can tell it from a
    // malformed record.
    if (!text) return {};
    return ParseJson<T>(key, *text);
}

}  // namespace

bool IoHelper::SaveUserHash(const Hash& hash) {
    return Save(kHashKey, hash);
}

bool IoHelper::SaveUserInfo(const UserInfo& info) {
    return Save(kInfoKey, info);
}

bool IoHelper::SaveUserAsset(const UserAsset& asset) {
    return Save(kAssetKey, asset);
}

bool IoHelper::SaveGameProgress(const Progress& progress) {
    return Save(kProgressKey, progress);
}

bool IoHelper::SaveTempData(const TempData& temp) {
    return Save(kTempKey, temp);
}

// The key says nothing of the type, so `T` must be the one that the matching save wrote.
std::optional<Hash> IoHelper::LoadHashData() {
    return Load<Hash>(kHashKey);
}

std::optional<UserInfo> IoHelper::LoadUserInfo() {
    return Load<UserInfo>(kInfoKey);
}

std::optional<UserAsset> IoHelper::LoadUserAsset() {
    return Load<UserAsset>(kAssetKey);
}

std::optional<Progress> IoHelper::LoadGameProgress() {
    return Load<Progress>(kProgressKey);
}

std::optional<TempData> IoHelper::LoadTempData() {
    return Load<TempData>(kTempKey);
}

}  // namespace velmora
