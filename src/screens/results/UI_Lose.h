#pragma once

#include "data/hotel/MissionType.h"
#include "data/tables/MissionFailDesciption.h"
#include "engine/assets/Sprite.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class Text;
class UI_LoseSuggest;

/// Shows how far a lost level got and which of its rules held, and offers another try, the lobby or an upgrade;
/// below, one suggestion may help.
class UI_Lose : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    void Init(int missionValue, MissionFailType submissionFail);

    /// Set by the tutorial: no way out but retry, which restarts at once.
    static bool& isDisableQuitAndUpgradeButton();

private:
    void OnCloseButtonClick();
    void OnRetryButtonClick();
    void OnUpgradeButtonClick();
    /// The receptionist's word on the loss, every third time.
    void SayLoseLine() const;

    Ref<Image> mainObjective;
    Ref<Text> mainObjectiveValue;
    Ref<Image> missingOrder, throwTrash, missingKey;
    Sprite keyNotComplete, keyComplete, likeNotComplete, likeComplete, happyNotComplete, happyComplete;
    Sprite KeyRightKeyNotComplete, keyRightKeyComplete;
    Sprite missingOrderNotComplete, missingOrderComplete, throwTrashNotComplete, throwTrashComplete;
    Sprite missingKeyNotComplete, missingKeyComplete;
    Ref<Button> retry, quit, upgrade;
    Ref<UI_LoseSuggest> _loseSuggest;
    int counterShowLoseContent = -1;
    bool isLeaving = false;

    BOOST_DESCRIBE_CLASS(UI_Lose, (AbsUICanvas), (), (),
                         (mainObjective, mainObjectiveValue, missingOrder, throwTrash, missingKey, keyNotComplete,
                          keyComplete, likeNotComplete, likeComplete, happyNotComplete, happyComplete,
                          KeyRightKeyNotComplete, keyRightKeyComplete, missingOrderNotComplete, missingOrderComplete,
                          throwTrashNotComplete, throwTrashComplete, missingKeyNotComplete, missingKeyComplete, retry,
                          quit, upgrade, _loseSuggest))
};

}  // namespace velmora
