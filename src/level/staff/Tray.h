#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class SpriteRenderer;
class TrayOrderImageShow;

/// One of the supervisor's hands: the products on it, shown both in the hand and on its button of the HUD.
class Tray : public Component {
public:
    void Initialized() { ClearTray(); }
    void ClearTray();
    void AddComponent(int componentId);

    /// In the order in which they were added.
    const std::vector<int>& GetItemComponent() const { return productions; }
    Sprite GetSpriteCurrent() const;
    bool IsEmptyTray() const { return productions.empty(); }

private:
    Ref<SpriteRenderer> sprOnHandShow;
    Ref<TrayOrderImageShow> trayUI;
    Ref<SceneObject> emptyUi;
    std::vector<int> productions;

    BOOST_DESCRIBE_CLASS(Tray, (Component), (), (), (sprOnHandShow, trayUI, emptyUi))
};

}  // namespace velmora
