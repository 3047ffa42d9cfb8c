/*
 * Releases each kind of SDL object with the SDL call that matches it, and turns SDL's last error
 * into an exception. Only this side needs SDL's own header.
 */
#include "engine/render/sdl/Owned.h"

#include <SDL.h>

#include "engine/core/Failure.h"

namespace velmora {

void SdlRelease::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlRelease::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void FailSdl(const char* what) {
    throw FatalError(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

}  // namespace velmora
