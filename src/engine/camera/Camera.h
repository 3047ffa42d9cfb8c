#pragma once

#include "engine/camera/View.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Looks at the world from its object's position. The camera enabled last is the main one.
class Camera : public Component {
public:
    static Camera* Main();

    View GetView() const;

    /// Half the height of what it sees, in units.
    float size = 3.6f;
    Color background{0, 0, 0, 1};
    /// Stands for the interface's fixed view, for code that takes a camera. Such a one is never the main camera.
    bool isInterface = false;

private:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (size, background, isInterface), (), ())
};

}  // namespace velmora
