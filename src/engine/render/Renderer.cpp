/*
 * Paints the running application's scenes into batches and hands each batch to SDL as one geometry
 * call. `Submit` starts the textures' frame, paints and passes the list to `HandOver`, which
 * clears the target and draws. `Draw` and `Capture` both go through it, and a screenshot is a
 * capture written to a file. What belongs to one application sits in `Run`, which is replaced once
 * its scene root is gone. Captures and unseen windows need `TargetPicture` first, so that the
 * frame lands in a texture of the screen's size.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include "engine/camera/Camera.h"
#include "engine/core/Failure.h"
#include "engine/core/Screen.h"
#include "engine/render/FramePainter.h"
#include "engine/render/sdl/ProcessorTriangles.h"
#include "engine/render/sdl/Textures.h"
#include "engine/scene/Scenes.h"

namespace velmora {

/// What is only good for one application.
struct Renderer::Run {
    explicit Run(SDL_Renderer* device) : textures(device, painter.effects) {
        SDL_RendererInfo info;
        onProcessor = SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    static Run& Current(std::unique_ptr<Run>& run, SDL_Renderer* device) {
        // A root that is gone means that its application has ended, so its painter, textures and
        // picture go with it. The new `Run` is built before the old one is destroyed.
        if (!run || !run->root) run = std::make_unique<Run>(device);
        return *run;
    }

    Ref<SceneObject> root = &Scenes::Root();
    FramePainter painter;
    // Has to stay below `painter`: members are built in the order they are declared, and this one
    // is given the painter's effects.
    Textures textures;
    Owned<SDL_Texture> picture;
    glm::ivec2 pictureSize{0};
    // Null until the first paint. It points to what `Paint` returned by reference, so it must not
    // be used after this `Run` is replaced.
    const DrawList* lastList = nullptr;
    /// SDL draws on the processor, and some triangles have to be cut for it.
    bool onProcessor = false;
    Triangles cut;
};

Renderer::Renderer(Window& window) : window(window) {}

// `ownWindow` is declared before `window` in the class, so it already holds the window when the
// reference is bound to it.
Renderer::Renderer(Window::Unseen drawing) : ownWindow(std::make_unique<Window>(drawing)), window(*ownWindow) {}

// Stands here because `Run` is complete only in this file. `run` is the last member and so goes
// first, while the device that its textures were made on still exists.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
    if (!window.IsSeen()) TargetPicture();
    const DrawStats stats = Submit();
    if (window.IsSeen()) {
        SDL_RenderPresent(window.Device());
    } else {
        // SDL queues what it is told to draw; with no present to carry the queue out, the flush
        // does it.
        SDL_RenderFlush(window.Device());
    }
    return stats;
}

std::unique_ptr<PixelPage> Renderer::Capture() {
    TargetPicture();
    Submit();
    auto image = std::make_unique<PixelPage>(run->pictureSize.x, run->pictureSize.y);
    const int result = SDL_RenderReadPixels(window.Device(), nullptr, SDL_PIXELFORMAT_RGBA32, &image->At(0, 0),
                                            image->Width() * sizeof(Pixel));
    // The pixels are read before this, as SDL reads from the current target. Resetting it before
    // the result is checked keeps a failed read from leaving a seen window's later frames in the
    // picture.
    SDL_SetRenderTarget(window.Device(), nullptr);
    if (result != 0) FailSdl("read the frame back");
    return image;
}

void Renderer::SaveScreenshot(const std::filesystem::path& png) {
    const std::unique_ptr<PixelPage> image = Capture();
    // The surface borrows the pixels of `image` and does not copy them, so `image` has to outlive
    // it.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(&image->At(0, 0), image->Width(), image->Height(), 32,
                                                                image->Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                             "make a surface");
    if (IMG_SavePNG(surface.get(), png.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), SDL_GetError()));
}

// Hands over the kept list without starting a new frame for the textures. `PaintOnly` sets that
// list too. The flush stands in for a present even on a seen window, so waiting for the display is
// not measured.
DrawStats Renderer::DrawUnpainted() {
    if (!run || !run->root || !run->lastList) return Draw();
    if (!window.IsSeen()) TargetPicture();
    const DrawStats stats = HandOver(*run->lastList);
    SDL_RenderFlush(window.Device());
    return stats;
}

void Renderer::PaintOnly() {
    Run& current = Run::Current(run, window.Device());
    current.textures.BeginFrame();
    current.lastList = &current.painter.Paint();
}

DrawStats Renderer::Submit() {
    Run& current = Run::Current(run, window.Device());
    current.textures.BeginFrame();
    current.lastList = &current.painter.Paint();
    return HandOver(*current.lastList);
}

// Uses `run` without checking it, so callers make sure that it exists and that `list` is its own.
// Without a main camera the background is black.
DrawStats Renderer::HandOver(const DrawList& list) {
    SDL_Renderer* device = window.Device();
    const Pixel background = Pixel::From(Camera::Main() ? Camera::Main()->background : Color{0, 0, 0});
    SDL_SetRenderDrawColor(device, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(device);

    DrawStats stats;
    for (const Batch& batch : list.Batches()) {
        SDL_Texture* texture = run->textures.For(batch);
        const std::vector<Vertex>* vertices = &batch.vertices;
        const std::vector<int>* indices = &batch.indices;
        // Only textured triangles can overflow, as the product that does so includes a texel. The
        // cut batch lives in `run->cut`, which the next batch may overwrite.
        if (glm::ivec2 size; run->onProcessor && texture &&
                             SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y) == 0 &&
                             CutForProcessor(batch, size, run->cut)) {
            vertices = &run->cut.vertices;
            indices = &run->cut.indices;
        }
        // Needs at least one vertex in the batch. SDL gets a pointer to the first position, colour
        // and uv, and steps a whole `Vertex` to reach the next.
        const Vertex& first = vertices->front();
        SDL_RenderGeometryRaw(device, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(vertices->size()), indices->data(),
                              static_cast<int>(indices->size()), sizeof(int));
        ++stats.drawCalls;
        // Counted from the batch and not from its cut version, so the figure does not depend on
        // the device: 6 indices add 2 triangles.
        stats.triangles += batch.indices.size() / 3;
    }
    stats.textureBytes = run->textures.Bytes();
    return stats;
}

void Renderer::TargetPicture() {
    Run& current = Run::Current(run, window.Device());
    const glm::ivec2 size = Screen::Size();
    // While the size stays the same, the existing texture is used again.
    if (std::exchange(current.pictureSize, size) != size) {
        current.picture =
            Own(SDL_CreateTexture(window.Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                "make a picture of the screen's size");
    }
    if (SDL_SetRenderTarget(window.Device(), current.picture.get()) != 0) FailSdl("draw aside");
}

}  // namespace velmora
