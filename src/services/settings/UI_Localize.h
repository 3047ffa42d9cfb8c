/*
 * Declares the language layer and its scene references: `StartLayer` uses the prefab, its parent
 * and the close button, and `ShowLayer` uses the layout updater.
 */
#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/AbsUICanvas.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

/// Shows which language the game is in.
class UI_Localize : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;

private:
    ObjectTemplate elementPrefab;
    Ref<SceneObject> contentTransf;
    Ref<UILayoutUpdate> uiLayutUpdate;
    Ref<Button> btnClose;

    BOOST_DESCRIBE_CLASS(UI_Localize, (AbsUICanvas), (), (), (elementPrefab, contentTransf, uiLayutUpdate, btnClose))
};

}  // namespace velmora
