#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Logs the end of a load, and where on its canvas a finger is held.
class DemoScene : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDataLoaded() {}
    void OnLoadingComplete();

    BOOST_DESCRIBE_CLASS(DemoScene, (Component), (), (), ())
};

}  // namespace velmora
