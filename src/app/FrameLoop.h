#pragma once

namespace velmora {

class Application;
class Window;

/// Plays and draws frames until the window is closed. In the background it sleeps.
void RunFrameLoop(Application& app, Window& window);

}  // namespace velmora
