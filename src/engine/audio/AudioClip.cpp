/*
 * Looks up Ogg Vorbis files by name, opening a file just long enough to prove that it can be read
 * and to take its length.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets/Content.h"

namespace velmora {

AudioClip AudioClip::Find(std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    OggVorbis_File file;
    // File builds the path from the clip's name, so that must be set first. A failed ov_fopen
    // leaves nothing to clear.
    if (ov_fopen(clip.File().c_str(), &file) != 0) return {};
    clip.length = static_cast<float>(ov_time_total(&file, -1));
    ov_clear(&file);
    return clip;
}

std::filesystem::path AudioClip::File() const {
    return Content::Locate("audio/" + name + ".ogg");
}

void ReadValue(const ContentNode& node, AudioClip& clip) {
    clip = node.IsNull() ? AudioClip() : AudioClip::Find(node.String());
    if (!clip && !node.IsNull()) node.Fail(fmt::format("there is no Ogg Vorbis file audio/{}.ogg", node.String()));
}

}  // namespace velmora
