#pragma once

#include "engine/widgets/Image.h"
#include "ui/wallet/BaseUserDataAssetUIShow.h"

namespace velmora {

class Text;

/// Shows one wallet entry on its way to a goal, as "3/10" in the text of its own object and, if it has one, as a bar.
class DataUserProcess : public BaseUserDataAssetUIShow {
public:
    void Init() override;
    void ShowData(RewardType type) override;

    /// Appears with the next change or showing.
    void SetGoal(int newGoal) { goal = newGoal; }

    OptionalRef<Image> imgProcess;

private:
    Ref<Text> txtShowProcess;
    int goal = 10;

    BOOST_DESCRIBE_CLASS(DataUserProcess, (BaseUserDataAssetUIShow), (imgProcess), (), (goal))
};

}  // namespace velmora
