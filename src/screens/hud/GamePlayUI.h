#pragma once

#include <array>
#include "data/tables/MissionSprite.h"
#include "engine/assets/Asset.h"
#include "engine/scene/ObjectTemplate.h"
#include "level/LevelHud.h"

namespace velmora {

class BoosterInGame;
class BoosterMarks;
class Button;
class Image;
class PopupStartLevel;
class Sequence;
class Text;
class TrayOrderImageShow;

/// The heads-up display of a running level: the mission, the guests to come, the side conditions, the hands and the
/// boosters. It hosts the start banner, and makes every feedback effect (GamePlayUIEffects.cpp).
class GamePlayUI : public LevelHud {
public:
    /// The indices of the two booster buttons.
    static constexpr int kMagicWand = 1, kDisco = 2;

    void Initialize(const LevelData& level) override;
    void Reset() override;
    void ActivateStartLevel() override;
    void OpenStartLevel() override;
    void SetGuestCount(int count) override;
    void SetMissionProgress(float count) override;
    void SetTick();
    void BoosterOnClick(int index) override;
    void OpenPopupPause();

    void Money(int value, Guest& guest) override;
    void DoubleMoney(int value, int value2, Guest& guest) override;
    void Like(Guest& guest, bool isMission) override;
    void OrderHappy(Guest& guest) override;
    void Happy(Guest& guest, bool isMission) override;
    void ThankYou(Guest& guest) override;
    void CircleFx(Vec2 position) override;
    void RocketFx() override;

    /// World positions in the interface, for the tutorial to point at.
    Vec2 GetPositionObjective() const override;
    Vec2 GetPositionCondition() const override;
    Vec2 GetPositionGuest() const override;
    /// The supervisor faces the player, so his right hand is the button on the left.
    Vec2 GetPositionHand(bool isRightHand) const override;
    Vec2 GetBoosterPosition(int index) const override;

private:
    void OnCreate() override;

    SceneObject& SpawnPayment(const ObjectTemplate& effect, int value, const Guest& guest);
    void FlyToMission(const Sequence& sequence, float at, SceneObject& icon) const;
    Task PlayDisco();
    SceneObject& Disco() const;

    Ref<Text> guestCount, targetMission, currentMission;
    Ref<Image> missionObject, missionProgress, timerBG;
    Ref<SceneObject> smKey, smTrash, smOrder, progressTick;
    ObjectTemplate like, happy, money, doubleMoney, thankyou, coins, circle;
    Ref<SceneObject> emoTransform;
    Asset<MissionSprite> missionSprite;
    /// The magic wand, then the disco.
    std::array<Ref<BoosterInGame>, 2> _boosterInGames;
    Ref<TrayOrderImageShow> leftTrayOrderShow, rightTrayOrderShow;
    Ref<Button> btnPause, leftHand, rightHand, btnDisco, btnMagicWant;
    Ref<SceneObject> moneyTransform, thanksTransform, happyTransform, likeTransform, circlesTransform;
    Ref<PopupStartLevel> startLevel;
    Ref<BoosterMarks> boosterMarks;

    int missionValue = 0;
    /// When each booster button last acted, by index.
    std::array<double, 3> boosterUsedAt{-1e9, -1e9, -1e9};

    BOOST_DESCRIBE_CLASS(GamePlayUI, (LevelHud), (), (),
                         (guestCount, targetMission, currentMission, missionObject, missionProgress, timerBG, smKey,
                          smTrash, smOrder, progressTick, like, happy, money, doubleMoney, thankyou, coins, circle,
                          emoTransform, missionSprite, _boosterInGames, leftTrayOrderShow, rightTrayOrderShow, btnPause,
                          leftHand, rightHand, btnDisco, btnMagicWant, moneyTransform, thanksTransform, happyTransform,
                          likeTransform, circlesTransform, startLevel, boosterMarks))
};

}  // namespace velmora
