/*
 * Takes a chest through its stages: Init prepares it hidden, ShowLayer starts the drop, a tap
 * starts the opening, and the collect button grants the rewards and closes. Init has to run before
 * the layer is shown, because it hides the parts that Drop and Open reveal one after the other.
 * The reward controller holds the contents from the opening on, and the wallet is changed only by
 * the collect button.
 */
#include "lobby/rewards/PopupReceiveReward.h"

#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "lobby/rewards/RewardReceiveController.h"
#include "platform/SaveStore.h"
#include "shell/language/LocalizeText.h"

namespace velmora {
namespace {

constexpr float kDropDelay = 0.5f;
constexpr float kOpenBurstDelay = 0.3f;
constexpr size_t kBigSkin = 3;

}  // namespace

void PopupReceiveReward::StartLayer() {
    AbsUICanvas::StartLayer();
    _buttonTap->onClick.Add(this, &PopupReceiveReward::OnButtonTapClick);
    _buttonReceive->onClick.Add(this, &PopupReceiveReward::OnReceiveButtonClick);
}

void PopupReceiveReward::Init(const ChapterChest& data, Action onClosed, Action granted) {
    _data = data;
    const auto& skins = _skeletonBox->GetRig()->skins;
    std::string skin;
    // A big chest takes the skin at index 3 if the rig has that many; otherwise the first skin
    // with a 1 in its name is used, so of "box2", "box1" and "box10" it is "box1". With no match
    // the skeleton keeps the skin it has.
    if (data.bigChest && skins.size() > kBigSkin) {
        skin = skins[kBigSkin].name;
    } else {
        for (const auto& each : skins) {
            if (skin.empty() && each.name.find('1') != std::string::npos) skin = each.name;
        }
    }
    if (!skin.empty()) _skeletonBox->SetSkin(skin);
    if (txtTitle) txtTitle->SetLanguageId(data.bigChest ? "chest_big_title" : "chest_title");
    _skeletonBox->SetEmptyAnimation(0, 0);
    _skeletonBox->SetToSetupPose();

    _rewardReceiveController->Reset();
    if (onClosed) callback = std::move(onClosed);
    // Unlike the closing callback this one is replaced even by null, so an earlier chest's grant
    // cannot run with this one.
    onGranted = std::move(granted);
    isOpening = false;

    _openBoxParticle->Object().SetActive(false);
    _idleBoxParticle->Object().SetActive(false);
    _buttonTap->Object().SetActive(false);
    _buttonReceive->Object().SetActive(false);
    if (_hint) _hint->SetActive(false);
    topRight->SetActive(false);
    _skeletonBox->Object().SetActive(false);
    ShowWallet();
}

void PopupReceiveReward::ShowWallet() const {
    _coinAmount->SetText(std::to_string(UserDataManager::GetCoin()));
    _gemAmout->SetText(std::to_string(UserDataManager::GetGem()));
}

void PopupReceiveReward::ShowLayer() {
    AbsUICanvas::ShowLayer();
    StartTask(Drop());
}

Task PopupReceiveReward::Drop() {
    co_await Seconds(kDropDelay);
    _skeletonBox->Object().SetActive(true);
    const TrackEntryPtr drop = _skeletonBox->SetAnimation(0, _drop, false);
    // If the opening has begun meanwhile, it owns the same animation track, and starting the idle
    // loop would cut it off.
    if (!co_await Completion(drop) || isOpening) co_return;
    _skeletonBox->SetAnimation(0, _idle1, true);
    _idleBoxParticle->Object().SetActive(true);
    _idleBoxParticle->Play();
    _buttonTap->Object().SetActive(true);
    if (_hint) _hint->SetActive(true);
}

void PopupReceiveReward::OnButtonTapClick() {
    // Only the first tap passes; the flag stays set until the next Init.
    if (std::exchange(isOpening, true)) return;
    _buttonTap->Object().SetActive(false);
    if (_hint) _hint->SetActive(false);
    _idleBoxParticle->Stop();
    _idleBoxParticle->Object().SetActive(false);
    StartTask(Open());
}

Task PopupReceiveReward::Open() {
    const TrackEntryPtr opening = _skeletonBox->SetAnimation(0, _open, false);
    co_await Seconds(kOpenBurstDelay);
    _openBoxParticle->Object().SetActive(true);
    _openBoxParticle->Play();
    co_await Completion(opening);
    _skeletonBox->SetAnimation(0, _idle2, true);
    _buttonReceive->Object().SetActive(true);
    topRight->SetActive(true);
    ShowWallet();
    // The controller creates the reward objects at once but lets them fly after a delay, so
    // listeners of the event find the items present and not yet in place.
    _rewardReceiveController->Init(_data);
    On_ClickButtonOpenDone.Raise();
}

void PopupReceiveReward::OnReceiveButtonClick() {
    // Stays disabled until AfterClose, so that a second tap cannot grant the same rewards again.
    _buttonReceive->SetInteractable(false);
    ShowWallet();
    AppService<SaveStore>().Transact([this] {
        _rewardReceiveController->GiveReward();
        if (onGranted) CallOnce(onGranted);
    });
    Close();
}

void PopupReceiveReward::Close() {
    AbsUICanvas::Close();
    // The task gets its own copy of the callback. The member stays set, which is what lets a later
    // Init with a null callback reuse it.
    StartTask(AfterClose(callback));
}

Task PopupReceiveReward::AfterClose(Action then) {
    co_await NextFrame();
    co_await NextFrame();
    _buttonReceive->SetInteractable(true);
    if (then) then();
}

Vec2 PopupReceiveReward::GetPositionElementRewardBox(int index) const {
    return _rewardReceiveController->GetPositionElement(index);
}

}  // namespace velmora
