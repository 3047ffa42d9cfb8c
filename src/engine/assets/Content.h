#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ContentNode.h"

namespace velmora {

/// The folder of baked content. A JSON file goes by its path in that folder, without the ending: "scenes/Start".
class Content {
public:
    explicit Content(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Where a file lies, given with its ending.
    static std::filesystem::path Locate(std::string_view file);

    static bool Exists(std::string_view path);
    /// Blames `reference`, the place that names the file, when it does not exist.
    static void Require(std::string_view path, const ContentNode& reference);

    /// Reads and parses the file; throws a `ContentError` when it is missing or malformed.
    static std::unique_ptr<ContentDocument> Parse(std::string_view path);
    /// The same, but parsed once and kept for the rest of the run.
    static ContentNode Cached(std::string_view path);
    /// Whether `Cached` has parsed the file already.
    static bool IsCached(std::string_view path);

private:
    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<ContentDocument>, std::less<>> documents;
};

}  // namespace velmora
