/*
 * Shows an order bubble and drives one counter through three phases in turn. Run sets the lengths
 * and starts green, and each phase's end handler changes the look, books the cost and starts the
 * next through CountPhase. The count ends either in OnAngryComplete, which reports a missed order,
 * or in Stop, which reports the like and the coins lost. Initialized must come before Run, as it
 * wires the counter to these handlers.
 */
#include "level/guests/GuestTimer.h"

#include "data/GameDataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "level/GamePlayController.h"
#include "level/guests/OrderObject.h"

namespace velmora {
namespace {

constexpr float kMiniScale = 0.67f;
constexpr float kPopUpTime = 0.35f;
constexpr float kGrowTime = 0.2f;
constexpr float kWarningTime = 2;

}  // namespace

// Makes a used bubble ready for another guest. The old count is stopped without a report, so that
// the callbacks of the former guest are not called before they are replaced.
void GuestTimer::Initialized(SceneObject& follower, Action onComplete, std::function<void(bool)> onSuspend) {
    Object().SetParent(&follower);
    Object().SetLocalPosition(Vec2(0));
    ResetTime();
    _timeCounter.Reset();
    _timeCounter.SetTaggedObject(&Object())
        .SetTag(GamePlayController::kOrderTag)
        .SetDirection(TimeCounter::CountDirection::MaxToMin)
        .OnSuspend([this](float remain) { OnSuspend(remain); })
        .OnStepCallBack([this](float value, float percent) { StepCallBack(value, percent); });
    _orderId = 0;
    _totalDuration = 0;
    _isLike = true;
    phase = PatiencePhase::Green;
    _completeEvent = std::move(onComplete);
    _suspendEvent = std::move(onSuspend);
}

void GuestTimer::Run(float duration, int orderId, GuestTimerType type, float timeBonus) {
    // Clears what a former run left, such as a pop-up still growing or the broken look, before the
    // new one is set up.
    ResetTime();
    _isLike = true;
    _decreaseValue = 0;
    _orderId = orderId;
    // Kept without the bonus, because Rerun passes it in again as the base.
    _totalDuration = duration;
    timerType = type;

    const GeneralData& general = GameDataManager::Instance()->GetGeneralData();
    // With a duration of 20, shares of 0.5, 0.3 and 0.2 and a bonus of 3, the phases last 13, 6
    // and 4 seconds.
    _happyDuration = duration * general.percentGreen + timeBonus;
    _sadDuration = duration * general.percentYellow;
    _angryDuration = duration * general.percentRed;

    imgBg->sprite = timerSprite->happyBg;
    imgCountDown->sprite = timerSprite->happyCountDown;
    flickBg->sprite = timerSprite->warningBg;
    flickCountDown->sprite = timerSprite->warningCountDown;
    orderObject->SetOrderId(orderId);

    const bool isFull = type == GuestTimerType::Full;
    // A mini bubble has its order set as well but transparent, so SetToFull only needs to fade it
    // in.
    orderContainer->alpha = isFull ? 1 : 0;
    rootObj->SetScale(0);
    _tweenPopUpOrder = ScaleTo(rootObj, isFull ? 1 : kMiniScale, kPopUpTime).SetEase(Ease::OutBounce);
    rootObj->SetActive(true);
    CountPhase(PatiencePhase::Green, _happyDuration, &GuestTimer::OnHappyComplete);
}

// Each phase reuses the same counter with a new time and a new end handler. The dials are filled
// here so that they do not show the old phase's rest until the first step.
void GuestTimer::CountPhase(PatiencePhase next, float seconds, void (GuestTimer::*onEnd)()) {
    phase = next;
    imgCountDown->fillAmount = flickCountDown->fillAmount = 1;
    _timeCounter.SetTime(seconds).OnComplete([this, onEnd] { (this->*onEnd)(); }).Start();
}

void GuestTimer::StepCallBack(float value, float percent) {
    // Clamped because AddTimeCounter can push the time past either end of the phase.
    imgCountDown->fillAmount = flickCountDown->fillAmount = std::clamp(percent, 0.0f, 1.0f);
    // The warning flickers only in the last 2 seconds of red. Checked at each step, it also goes
    // out again if time is added.
    flickObj->SetActive(phase == PatiencePhase::Red && value <= kWarningTime);
}

// The like and the coins are settled before onSad is raised, while phase changes only afterwards
// in CountPhase.
void GuestTimer::OnHappyComplete() {
    imgBg->sprite = timerSprite->sadBg;
    imgCountDown->sprite = timerSprite->sadCountDown;
    _isLike = false;
    _decreaseValue += GamePlayController::Instance()->coinMinus;
    onSad.Raise();
    CountPhase(PatiencePhase::Yellow, _sadDuration, &GuestTimer::OnSadComplete);
}

void GuestTimer::OnSadComplete() {
    imgBg->sprite = timerSprite->angryBg;
    imgCountDown->sprite = timerSprite->angryCountDown;
    // The second deduction adds to the first, so an order served in red costs twice coinMinus.
    _decreaseValue += GamePlayController::Instance()->coinMinus;
    onAngry.Raise();
    CountPhase(PatiencePhase::Red, _angryDuration, &GuestTimer::OnAngryComplete);
}

void GuestTimer::OnAngryComplete() {
    // Hide must come before ShowBroken, as it stops this object's routines and switches the broken
    // look off.
    Hide();
    StartOnObject(ShowBroken());
    if (_completeEvent) _completeEvent();
}

// Hide ends this early if the bubble is started again before breakTime is over.
Task GuestTimer::ShowBroken() {
    breakObject->SetActive(true);
    co_await Seconds(breakTime);
    breakObject->SetActive(false);
}

// The like must be withdrawn before the counter stops, because stopping reports it through
// OnSuspend. The coins are handed over last and stay unchanged by disableLike.
void GuestTimer::Stop(const std::function<void(int)>& value, bool disableLike) {
    if (disableLike) _isLike = false;
    _timeCounter.Stop(true);
    if (value) value(_decreaseValue);
}

void GuestTimer::OnSuspend(float /*remain*/) {
    Hide();
    if (_suspendEvent) _suspendEvent(_isLike);
}

// Stops with false, so that OnSuspend is not called and no guest is told.
void GuestTimer::ResetTime() {
    _timeCounter.Stop(false);
    Hide();
}

// Tweens are killed so that they do not go on changing the scale or fade of the next run. The
// counter is not touched, so callers stop it themselves.
void GuestTimer::Hide() {
    _tweenPopUpOrder.Kill();
    iconFade.Kill();
    StopObjectRoutines();
    for (SceneObject* part : {rootObj.Get(), flickObj.Get(), breakObject.Get()}) part->SetActive(false);
}

void GuestTimer::SetToFull() {
    // The type is remembered, so a second call does not restart the growth and a Rerun comes up
    // full.
    if (timerType == GuestTimerType::Full) return;
    timerType = GuestTimerType::Full;
    // The pop-up scales the same object and would pull against the growth.
    _tweenPopUpOrder.Kill();
    _tweenPopUpOrder = ScaleTo(rootObj, 1, kGrowTime).SetEase(Ease::InQuad);
    iconFade = FadeTo(orderContainer.Get(), 1, kGrowTime).SetEase(Ease::InQuad);
}

void GuestTimer::SetOrderLayer(int order) {
    // With a lowestOrder of 50, asking for 0 gives 50 and asking for 98 gives 98.
    Object().Get<Canvas>()->sortOrder = std::max(order, lowestOrder);
}

bool GuestTimer::IsShown() const {
    return rootObj->IsActive();
}

bool GuestTimer::IsBroken() const {
    return breakObject->IsActive();
}

// Read from the dial, so it is the share shown at the last step.
float GuestTimer::Remaining() const {
    return imgCountDown->fillAmount;
}

}  // namespace velmora
