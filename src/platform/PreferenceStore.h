#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Small flags, counters and texts under string keys. Reading is cheap; a change is stored at once, or with the
/// `SaveStore` transaction that it is made in. A key that is missing or holds another type reads as `fallback`.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    /// The keys held that start with `prefix`, in order.
    virtual std::vector<std::string> KeysStartingWith(std::string_view prefix) const = 0;

    /// Each answers as `SaveStore::Save` does.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
};

}  // namespace velmora
