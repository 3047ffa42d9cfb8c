#pragma once

#include <memory>

#include "platform/PreferenceStore.h"
#include "platform/SaveStore.h"

namespace velmora {

/// Preferences kept as records of the save store, so that a reward and the mark of having taken it are stored together.
class SavedPreferences : public PreferenceStore {
public:
    explicit SavedPreferences(std::shared_ptr<SaveStore> store) : store(std::move(store)) {}

    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    bool HasKey(std::string_view key) const override;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override;

    bool SetInt(std::string_view key, int value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

private:
    std::optional<std::string> Get(std::string_view key, std::string_view type) const;
    bool Set(std::string_view key, std::string_view type, std::string_view text);

    std::shared_ptr<SaveStore> store;
};

}  // namespace velmora
