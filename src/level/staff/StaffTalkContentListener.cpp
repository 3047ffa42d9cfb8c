/*
 * Lets a random staff member speak once the player has zoomed in and a countdown has run out. The
 * camera's size event arms it, OnFrame counts down, and isShowing then keeps it from being armed
 * again until a game ends or Init runs.
 */
#include "level/staff/StaffTalkContentListener.h"

#include "engine/camera/CameraController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/view/MenuScene.h"

namespace velmora {
namespace {

constexpr float kSecondsBeforeTalk = 5;

}  // namespace

void StaffTalkContentListener::OnStart() {
    MenuScene::Instance()->camera->sizeChangeFinished.Add(this, &StaffTalkContentListener::OnZoomValueChange);
    GamePlayController::Instance()->OnGameReallyEnd.Add(this, &StaffTalkContentListener::OnAGameEnd);
}

void StaffTalkContentListener::Init() {
    const auto views = MenuScene::Instance();
    isShowing = false;
    // Halfway between the two views: sizes 4 and 8 give 6.
    minValue = Lerp(views->camOrthoSizeInHotel, views->camOrthoSizeOutHotel, 0.5f);
}

void StaffTalkContentListener::OnZoomValueChange(float currentValue) {
    // A smaller camera size means a closer view.
    if (isShowing || currentValue >= minValue || TutorialLink::IsHavingTut()) return;
    isShowing = true;
    counter = kSecondsBeforeTalk;
}

void StaffTalkContentListener::OnFrame() {
    // After the talk isShowing stays true, so the spent counter is what stops further talks.
    // Zooming out again does not stop the countdown.
    if (!isShowing || counter <= 0) return;
    counter -= Time::Delta();
    if (counter > 0) return;

    // The upper bound is excluded, so this is an even choice between 0 and 1.
    if (Random::Shared().Range(0, 2) == 0) {
        Receptionist::Instance()->OnTouch();
    } else {
        Supervisor::Instance()->OnTouch();
    }
}

}  // namespace velmora
