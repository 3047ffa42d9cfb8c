#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

class Image;
class Text;
struct ItemData;
struct Upgrade;

/// Which value of a tier a property row shows; the names are those of the tier's fields, but for their case.
BOOST_DEFINE_ENUM_CLASS(InfoType, completeTime, CheckinCost, CheckOutCost, bonusWaitTime, Price, Slot)

/// One property row of the upgrade tab: the value now, the value of the next tier, and a bar of the way to the top.
class UpgradeInfo : public Component {
public:
    void Init(float currentValue, float nextValue, float progress, bool isMax);

    InfoType type = InfoType::Price;

private:
    Ref<Text> _currentValue, _nextValue;
    Ref<Image> _progress;
    Ref<SceneObject> _arrow, _arrowAnim;

    BOOST_DESCRIBE_CLASS(UpgradeInfo, (Component), (type), (),
                         (_currentValue, _nextValue, _progress, _arrow, _arrowAnim))
};

/// The property rows of the upgrade tab: those values that some tier of the item changes, in the order in which the
/// tiers first change them.
class UpgradeInfoController : public Component {
public:
    void Init(const ItemData& data, const Upgrade& userdata, bool isMaxUpgrade);

    /// The fields that the item's tiers change, each at the first pair of neighbouring tiers that changes it.
    static std::vector<InfoType> ChangedFields(const ItemData& data);

private:
    std::vector<Ref<UpgradeInfo>> _list;

    BOOST_DESCRIBE_CLASS(UpgradeInfoController, (Component), (), (), (_list))
};

}  // namespace velmora
