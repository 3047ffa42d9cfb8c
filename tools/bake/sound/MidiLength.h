#pragma once

#include <string_view>

namespace velmora {

/// The musical length in seconds of a MIDI file written by abc2midi, closing rests included.
double MidiLength(std::string_view midi);

}  // namespace velmora
