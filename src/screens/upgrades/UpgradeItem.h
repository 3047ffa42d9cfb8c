#pragma once

#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/tween/Tween.h"

namespace velmora {

class Image;
class Text;
class Toggle;
struct ItemData;

/// A dot of the catalogue's row: a tier not reached, reached, or under way.
class UpgradeDot : public Component {
public:
    void SetUpgraded();
    void SetUpgrading();

private:
    Ref<SceneObject> _upgraded;
    Tween pulse;

    BOOST_DESCRIBE_CLASS(UpgradeDot, (Component), (), (), (_upgraded))
};

/// One row of the upgrade catalogue: the item's name and a dot per tier that can be bought, or a tick at the last tier,
/// or a lock until the item is unlocked. Its toggle belongs to the catalogue's group.
class UpgradeItem : public Component {
public:
    void Init(const ItemData& data, bool isChoosing);
    void EnableRecommendation(bool enable);
    void SetToggleOn();
    void OnToggleOn();
    void OnToggleOff();
    void UpgradingDot();
    void SetUnlock();

    const ItemData& Data() const { return *_data; }
    Toggle& GetToggle() const { return *toggle; }
    bool IsRecommended() const;

    bool isMaxUpgrade = false;
    bool isLocked = false;
    bool isUpgrading = false;

private:
    void MakeDots();
    void SetNameAlpha(float alpha);
    void Slide(float by);

    Ref<SceneObject> _upgradeDot, _recommendBar, tickObj, _lockObj, _choosing, body;
    Ref<Text> _name;
    OptionalRef<Image> _icon;
    Ref<Toggle> toggle;
    ObjectTemplate _upgradePointPrefabs;
    std::vector<Ref<UpgradeDot>> listUpgradeDot;
    const ItemData* _data = nullptr;
    Tween slide;
    float restX = 0;
    bool isSlid = false;

    BOOST_DESCRIBE_CLASS(UpgradeItem, (Component), (), (),
                         (_upgradeDot, _recommendBar, tickObj, _lockObj, _choosing, body, _name, _icon, toggle,
                          _upgradePointPrefabs))
};

}  // namespace velmora
