/*
 * Builds each line in memory and then appends it in one piece, opening the file at the first line
 * that fits and moving it aside when the next would pass the cap.
 */
#include "platform/desktop/JsonLinesLog.h"

namespace velmora {

JsonWriter JsonLinesLog::Begin(std::string_view kind) const {
    JsonWriter out;
    out.Open('{');
    out.Key("time");
    WriteValue(out, clock.Now());
    out.Key(kind);
    return out;
}

void JsonLinesLog::Finish(JsonWriter& out) {
    out.Close('}');
    const size_t length = out.Text().size() + 1;
    // A stream that has failed once stays failed, so later lines end here without another warning.
    if (!file || length > maxBytes) return;

    if (!file.is_open()) Open(std::ios::app);
    if (file && size + length > maxBytes) {
        file.close();
        std::error_code ignored;  // The cap holds even when the old lines cannot be kept.
        std::filesystem::rename(path, path.string() + ".1", ignored);
        Open(std::ios::trunc);
    }
    file << out.Text() << std::endl;
    size += length;
    if (!file) Log::Warning("{} cannot be written", path.string());
}

void JsonLinesLog::Open(std::ios::openmode mode) {
    file.open(path, mode | std::ios::ate);
    // Counts what earlier runs left, so the cap holds across runs.
    size = file ? static_cast<size_t>(file.tellp()) : 0;
}

}  // namespace velmora
