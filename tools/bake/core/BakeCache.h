#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Results kept by the hash of all that went into them. Any number of threads and bakers may share the folder.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    static std::string KeyOf(std::string_view inputs);

    std::optional<std::string> Load(const std::string& key) const;
    void Store(const std::string& key, std::string_view bytes);

    /// If anything was stored, drops the entries longest unused until the folder is within its limit.
    void Trim() const;

private:
    std::filesystem::path folder;
    std::atomic<bool> grown = false;
};

}  // namespace velmora
