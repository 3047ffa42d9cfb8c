#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace velmora {

/// The folder of baked files. A journal in it holds the key that each file was made from, so that a bake skips what is
/// current and removes what has no source any more, even after one that was cut short. Safe to use from many threads.
class BakeOutput {
public:
    explicit BakeOutput(std::filesystem::path folder);

    /// Marks a file as belonging to this bake. True if it has yet to be written for this key.
    bool Claim(const std::string& name, const std::string& key);
    void Write(const std::string& name, const std::string& key, std::string_view bytes);

    /// Claims and writes a file whose bytes are at hand.
    void Put(const std::string& name, std::string_view bytes);

    /// Removes the files of earlier bakes that were not claimed. Returns how many files were written or removed.
    int Finish();

private:
    void Record(const std::string& name, const std::string& key);

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::string, std::string> keys;
    std::set<std::string> claimed;
    int changes = 0;
};

}  // namespace velmora
