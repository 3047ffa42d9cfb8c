#pragma once

#include "engine/scene/Component.h"
#include "shell/events/RewardType.h"

namespace velmora {

/// Base of the widgets that show one entry of the wallet. It listens to the wallet only while it is enabled, and
/// catches up whenever it is enabled again.
class BaseUserDataAssetUIShow : public Component {
public:
    /// Before the first showing.
    virtual void Init() { isInited = true; }
    virtual void OnShowData();
    virtual void OnHideData();
    /// Called with every entry that changes, not only the widget's own.
    virtual void ShowData(RewardType /*type*/) {}

    RewardType userDataType = RewardType::COIN;

protected:
    void OnEnable() override;
    void OnDisable() override { OnHideData(); }

    bool isInited = false;

private:
    BOOST_DESCRIBE_CLASS(BaseUserDataAssetUIShow, (Component), (userDataType), (), ())
};

}  // namespace velmora
