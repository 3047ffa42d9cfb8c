#pragma once

#include "ui/wallet/BaseUserDataAssetUIShow.h"

namespace velmora {

class Text;

/// Keeps the text of its own object at the amount of one wallet entry.
class DataUserShowValue : public BaseUserDataAssetUIShow {
public:
    void Init() override;
    void ShowData(RewardType type) override;

private:
    Ref<Text> txtShowValue;

    BOOST_DESCRIBE_CLASS(DataUserShowValue, (BaseUserDataAssetUIShow), (), (), ())
};

}  // namespace velmora
