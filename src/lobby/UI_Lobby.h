#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;

/// The screen between levels, over the hotel: the wallet, the settings, the catalogue with the vans of the upgrades
/// on their way, and the play button.
class UI_Lobby : public AbsUICanvas {
public:
    /// The lobby of the loaded scene, open or put away; null before it is first made.
    static UI_Lobby* Instance();

    void StartLayer() override;
    void ShowLayer() override;
    /// The player is back in the lobby, and nothing else is going on.
    void CheckIfHavePopUpToShow();

    void ShowUpgrade();
    void InitUpgradeCar(int id, int64_t count, std::string name);
    void DestroyUpgradeCar(int id);
    /// On the screen, for the tutorial's hand.
    Vec2 GetCatalogButtonPosision() const;
    void FakeClickShowUpgrade();

private:
    Task AddUpgradeCar(int id, int64_t count, std::string name);

    Ref<Button> btnPlay, btnSetting, btnUpgrade;
    Ref<LocalizeText> levelButtonText;
    Ref<SceneObject> upgradeCarScroll;
    ObjectTemplate upgradeCarPrefabs;

    BOOST_DESCRIBE_CLASS(UI_Lobby, (AbsUICanvas), (), (),
                         (btnPlay, btnSetting, btnUpgrade, levelButtonText, upgradeCarScroll, upgradeCarPrefabs))
};

}  // namespace velmora
