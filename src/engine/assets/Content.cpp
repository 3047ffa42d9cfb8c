/*
 * Finds content files in the folder of the `Content` service and parses them, either afresh for
 * the caller or once into a shared map.
 */
#include "engine/assets/Content.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"

namespace velmora {
namespace {

std::string FileOf(std::string_view path) {
    return std::string(path) + ".json";
}

}  // namespace

std::filesystem::path Content::Locate(std::string_view file) {
    return AppService<Content>().folder / file;
}

bool Content::Exists(std::string_view path) {
    // With an error code, a path that can't be examined counts as absent instead of throwing. A
    // document parsed by `Cached` counts as present without a look at the disk.
    std::error_code ignored;
    return AppService<Content>().documents.contains(path) || is_regular_file(Locate(FileOf(path)), ignored);
}

void Content::Require(std::string_view path, const ContentNode& reference) {
    if (!Exists(path)) reference.Fail("there is no file " + FileOf(path));
}

std::unique_ptr<ContentDocument> Content::Parse(std::string_view path) {
    const std::string file = FileOf(path);
    const std::ifstream stream(Locate(file), std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: no such file in {}", file, AppService<Content>().folder.string()));
    std::ostringstream text;
    // An empty file leaves the text empty, which `ContentDocument` then rejects as malformed.
    text << stream.rdbuf();
    return std::make_unique<ContentDocument>(file, text.view());
}

ContentNode Content::Cached(std::string_view path) {
    auto& documents = AppService<Content>().documents;
    auto found = documents.find(path);
    // `Parse` runs before anything is inserted, so a failure leaves no entry and the next call
    // tries again.
    if (found == documents.end()) found = documents.emplace(path, Parse(path)).first;
    // Nodes point into the document. The map owns it through a pointer and never drops it, so they
    // stay valid as more files are added.
    return found->second->Root();
}

bool Content::IsCached(std::string_view path) {
    return AppService<Content>().documents.contains(path);
}

}  // namespace velmora
