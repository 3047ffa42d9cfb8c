/*
 * Writes drafted levels as JSON and prepares a content folder to try them in. WriteLevels splits
 * each draft into its level and its timeline, and WriteList puts either part through the matching
 * Describe into a file of its own. MakeTrialContent gives the hotel folder that such files can go
 * into.
 */
#include "author/LevelFiles.h"

#include <fmt/ranges.h>

#include "app/Game.h"
#include "author/Workers.h"
#include "engine/assets/Write.h"

namespace velmora {
namespace {

/// Without the fields that are at their defaults, and with each list on a line of its own.
template <class T>
std::string Describe(const T& record) {
    std::string text;
    boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
        const std::string value = ToJson(record.*field.pointer);
        // Compares the written JSON, so a field whose text is none of these three is kept even if
        // it holds its type's default.
        if (value == "0" || value == "false" || value == "[]") return;
        const char* before = text.empty() ? "" : value.starts_with('[') ? ",\n   " : ", ";
        text += fmt::format("{}\"{}\": {}", before, field.name, value);
    });
    return "{" + text + "}";
}

// Chosen over the template for timelines, so level and spawnInfos are written even when they are
// zero or empty.
std::string Describe(const LevelDesignData& timeline) {
    std::vector<std::string> windows;
    windows.reserve(timeline.spawnInfos.size());
    for (const SpawnInfo& window : timeline.spawnInfos) windows.push_back(Describe(window));
    return fmt::format("{{\"level\": {}, \"spawnInfos\": [\n    {}]}}", timeline.level, fmt::join(windows, ",\n    "));
}

template <class T>
void WriteList(const std::filesystem::path& file, const std::vector<Draft>& drafts, T Draft::*part) {
    std::vector<std::string> entries;
    entries.reserve(drafts.size());
    for (const Draft& draft : drafts) entries.push_back(Describe(draft.*part));
    WriteFile(file, fmt::format("[\n  {}\n]\n", fmt::join(entries, ",\n  ")));
}

}  // namespace

void WriteLevels(const std::filesystem::path& hotelFolder, const std::vector<Draft>& drafts) {
    WriteList(hotelFolder / "levels.json", drafts, &Draft::level);
    WriteList(hotelFolder / "timelines.json", drafts, &Draft::timeline);
}

std::filesystem::path MakeTrialContent(const std::filesystem::path& folder, int hotel) {
    create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(Game::InstalledContent())) {
        const std::filesystem::path name = entry.path().filename();
        // The hotels are real copies, because writing through a link would change the installed
        // files. Linking and copying both throw on names that already exist, so the folder should
        // start out empty.
        name == "hotels" ? copy(entry.path(), folder / name, std::filesystem::copy_options::recursive)
                         : create_symlink(entry.path(), folder / name);
    }
    return folder / "hotels" / std::to_string(hotel);
}

}  // namespace velmora
