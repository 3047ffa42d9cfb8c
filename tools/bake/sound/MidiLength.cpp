#include "bake/sound/MidiLength.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ranges>

namespace velmora {

namespace {

constexpr int kMeta = 0xff;
constexpr int kSetTempo = 0x51;

struct Reader {
    long Fixed(long size) {
        long value = 0;
        while (size-- > 0) value = value << 8 | uint8_t(bytes.at(at++));
        return value;
    }
    long Variable() {
        long value = 0;
        for (long byte = 0x80; byte & 0x80; value = value << 7 | (byte & 0x7f)) byte = Fixed(1);
        return value;
    }

    std::string_view bytes;
    size_t at = 0;
};

/// Returns the tick at which the track ends, and notes its tempos in microseconds a beat.
long ReadTrack(Reader& reader, std::map<long, long>& tempos) {
    reader.at += 4;
    const size_t size = reader.Fixed(4);
    long tick = 0, status = 0;
    for (const size_t end = reader.at + size; reader.at < end;) {
        tick += reader.Variable();
        if (reader.bytes.at(reader.at) & 0x80) status = reader.Fixed(1);
        if (status < 0xf0) {
            reader.at += (status & 0xe0) == 0xc0 ? 1 : 2;
            continue;
        }
        const bool isTempo = status == kMeta && reader.Fixed(1) == kSetTempo;
        const long length = reader.Variable();
        if (isTempo) {
            tempos[tick - tick % 2] = reader.Fixed(length);  // abc2midi writes a change of tempo one tick late.
        } else {
            reader.at += length;
        }
    }
    return tick;
}

}  // namespace

double MidiLength(std::string_view midi) {
    Reader reader{midi, 10};
    const long tracks = reader.Fixed(2);
    const long ticksPerBeat = reader.Fixed(2);
    std::map<long, long> tempos = {{0, 500'000}};
    long end = 0;
    for (long track = 0; track < tracks; ++track) end = std::max(end, ReadTrack(reader, tempos));

    // abc2midi ends a track a few ticks after the music, so round to a sixteenth note.
    const long step = ticksPerBeat / 4;
    end = (end + step / 2) / step * step;
    double microseconds = 0;
    for (const auto& [tick, tempo] : std::views::reverse(tempos)) {
        if (tick >= end) continue;
        microseconds += double(end - tick) * tempo / ticksPerBeat;
        end = tick;
    }
    return microseconds / 1e6;
}

}  // namespace velmora
