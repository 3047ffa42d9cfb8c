#pragma once

#include <filesystem>
#include <fstream>

#include "engine/assets/Write.h"
#include "platform/WallClock.h"

namespace velmora {

/// A file of one JSON object a line, where a desktop service notes what it is told. A full file becomes `NAME.1`,
/// replacing the one before. When it cannot be written there is one warning, and the rest of the run's lines are lost.
class JsonLinesLog {
public:
    JsonLinesLog(std::filesystem::path path, const WallClock& clock, size_t maxBytes = 1 << 20)
        : path(std::move(path)), clock(clock), maxBytes(maxBytes) {}

    /// Appends `{"time": now, kind: value}`, for any value that has a `WriteValue`.
    template <class T>
    void Write(std::string_view kind, const T& value) {
        JsonWriter out = Begin(kind);
        WriteValue(out, value);
        Finish(out);
    }

private:
    JsonWriter Begin(std::string_view kind) const;
    void Finish(JsonWriter& out);
    void Open(std::ios::openmode mode);

    const std::filesystem::path path;
    const WallClock& clock;
    const size_t maxBytes;
    std::ofstream file;
    size_t size = 0;
};

}  // namespace velmora
