#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/PixelPage.h"
#include "engine/render/Window.h"

namespace velmora {

class DrawList;

struct DrawStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t textureBytes = 0;
};

/// Draws the scenes of the running application at `Screen`'s size. It may outlive one application and draw the next.
class Renderer {
public:
    /// The window must outlive it.
    explicit Renderer(Window& window);
    /// Needs no display.
    explicit Renderer(Window::Unseen drawing = Window::Unseen::Graphics);
    ~Renderer();

    /// Draws the frame, and shows it if the window is seen.
    DrawStats Draw();

    /// For measuring: hands the triangles of the last frame drawn to SDL again, without painting them, so that what
    /// is left is SDL's own cost. Draws as `Draw` does when nothing has been drawn yet.
    DrawStats DrawUnpainted();
    /// For measuring: paints the frame into triangles and hands nothing to SDL, which is the game's own share.
    void PaintOnly();

    /// These two draw the frame aside, and show nothing.
    std::unique_ptr<PixelPage> Capture();
    /// Throws a `std::runtime_error` when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& png);

private:
    struct Run;

    DrawStats Submit();
    DrawStats HandOver(const DrawList& list);
    void TargetPicture();

    std::unique_ptr<Window> ownWindow;
    Window& window;
    std::unique_ptr<Run> run;
};

}  // namespace velmora
