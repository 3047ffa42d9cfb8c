/*
 * Gives SDL objects a single owner that releases them by their type.
 */
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace velmora {

struct SdlRelease {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlRelease>;

/// Throws a `FatalError`: "cannot <what>", with SDL's reason.
[[noreturn]] void FailSdl(const char* what);

// Takes ownership of `made`. Null throws, so the result is never empty; code that can live with a
// failure fills an `Owned` itself.
template <class T>
Owned<T> Own(T* made, const char* what) {
    if (!made) FailSdl(what);
    return Owned<T>(made);
}

}  // namespace velmora
