/*
 * Looks the output up on each call, so callers get a reference even when none was provided.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentOutput.h"
#include "engine/core/Application.h"

namespace velmora {

AudioOutput& AudioOutput::Current() {
    AudioOutput* provided = Application::Current().Find<AudioOutput>();
    return provided ? *provided : AppState<SilentOutput>();
}

}  // namespace velmora
