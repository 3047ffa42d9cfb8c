#pragma once

#include "data/hotel/MissionType.h"
#include "data/tables/MissionFailDesciption.h"
#include "engine/assets/Asset.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class LocalizeText;
class Text;

/// Shows how far a lost level got and why it was lost, and offers another try.
class UI_Lose : public AbsUICanvas {
public:
    void StartLayer() override;
    void Init(int missionValue, MissionFailType submissionFail);

private:
    void OnCloseButtonClick();
    void OnRetryButtonClick();

    Ref<Image> mainObjective;
    Ref<Text> mainObjectiveValue;
    Ref<LocalizeText> txtReason;
    Ref<Button> retry, quit;
    Asset<MissionFailDesciption> reasons;

    BOOST_DESCRIBE_CLASS(UI_Lose, (AbsUICanvas), (), (),
                         (mainObjective, mainObjectiveValue, txtReason, retry, quit, reasons))
};

}  // namespace velmora
