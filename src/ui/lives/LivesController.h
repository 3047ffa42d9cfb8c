#pragma once

#include "engine/widgets/Text.h"

namespace velmora {

/// Shows the lives, or the infinity mark, and the time that is being counted down.
class LivesController : public Component {
public:
    // For buttons that help in development.
    void ConsumeLife();
    void GiveOneLife();
    void FillLives();
    void GiveInifinite();
    void IncreaseMaxLives();
    void ResetPlayerPrefs();

private:
    void OnCreate() override { StartTask(Initialize()); }
    Task Initialize();

    void OnLivesChanged();
    void OnRecoveryTimeChanged();
    void UpdateUIHealth(int value, bool isInfinite, bool isFull);

    Ref<Text> TimeToNextLifeText;
    Ref<Text> liveAmountText;
    Ref<SceneObject> infinity;
    /// Shown beside a running time.
    Ref<SceneObject> timeToNextLifeContainer;

    BOOST_DESCRIBE_CLASS(LivesController, (Component), (), (),
                         (TimeToNextLifeText, liveAmountText, infinity, timeToNextLifeContainer))
};

}  // namespace velmora
