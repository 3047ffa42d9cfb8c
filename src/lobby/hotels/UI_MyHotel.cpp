/*
 * Runs the hotel screen: it follows the carousel's selection, shows the chosen hotel's state, pays
 * its coins and starts the wait for the next ones. The state of a reward is one PlayerPrefs key
 * per hotel: no key means ready, a key holds the end of the wait, and IsRewardReady deletes it
 * once that has passed. OnScrollChangeIndex sets currentHotel and currentIndex, which the drag,
 * tick and tap handlers then read. StartLayer has to come first, since it sets the region and
 * wires the scroll view.
 */
#include "lobby/hotels/UI_MyHotel.h"

#include <fmt/format.h>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "lobby/hotels/MyHotelScrollView.h"
#include "platform/SaveStore.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "shell/utilities/StringHelper.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/wallet/BaseUserDataAssetUIShow.h"
#include "ui/wallet/GlobalCurrency.h"

namespace velmora {
namespace {

constexpr float kTellSeconds = 4;
constexpr float kTalkSeconds = 2;
/// The info bubble stands this far above its button, in units of 100 pixels.
constexpr Vec2 kTellOffset{0, 1};

std::string CountdownKey(int id) {
    return fmt::format(fmt::runtime(UI_MyHotel::KEY_COUNTDOWN_MY_HOTEL), id);
}

/// True when the hotel's reward is ready; a countdown that has run out is deleted on the way.
bool IsRewardReady(int id) {
    const std::string key = CountdownKey(id);
    if (!PlayerPrefs::HasKey(key)) return true;
    if (PlayerPrefsX::GetDateTime(key) >= TimeManager::GetNow()) return false;
    PlayerPrefs::DeleteKey(key);
    return true;
}

}  // namespace

// Not a pure question: finished countdowns met on the way are deleted, and the search stops at the
// first ready hotel, so later keys may stay.
bool UI_MyHotel::CheckIfAnyHotelHaveReward() {
    for (const MyHotelData& hotel : GameDataManager::Instance()->GetCurrentRegionData().GetAllHotel()) {
        if (IsThisHotelUnlocked(hotel.id) && IsRewardReady(hotel.id)) return true;
    }
    return false;
}

// Looks for the key alone, so a countdown that has run out still counts as running until
// IsRewardReady deletes it.
bool UI_MyHotel::IsPackCounting(int id) {
    return PlayerPrefs::HasKey(CountdownKey(id));
}

bool UI_MyHotel::IsThisHotelUnlocked(int id) {
    return UserDataManager::IsHotelUnlock(id);
}

// Also true for a hotel that has no countdown at all, so a caller that needs one to have just
// ended asks IsPackCounting first.
bool UI_MyHotel::CheckIfCountDone() {
    return currentHotel && IsRewardReady(currentHotel->id);
}

bool UI_MyHotel::IsHaveImage(int id) const {
    if (!currentRegion || !currentRegion->IsContainThisHotel(id)) return false;
    const auto index = static_cast<size_t>(currentRegion->IndexOfHotel(id));
    return index < myHotelResource->listSpriteHotel.size() && myHotelResource->listSpriteHotel[index];
}

Sprite UI_MyHotel::GetAvatarHotel(int id, bool isCouting, bool isUnlocked) const {
    if (!currentRegion || !currentRegion->IsContainThisHotel(id)) return {};
    const auto index = static_cast<size_t>(currentRegion->IndexOfHotel(id));
    const MyHotelResource& art = *myHotelResource;
    if (!isUnlocked && !IsHaveImage(id)) return art.spriteHotelLocking;
    if (isUnlocked && !isCouting && index < art.listSpriteHotelHighLight.size()) {
        return art.listSpriteHotelHighLight[index];
    }
    // Left for this line: an open hotel that is counting, a locked one with its own picture, and a
    // ready one past the end of the highlight list.
    return index < art.listSpriteHotel.size() ? art.listSpriteHotel[index] : Sprite();
}

void UI_MyHotel::StartLayer() {
    AbsUICanvas::StartLayer();
    // Set before the cells are filled, because GetAvatarHotel gives an empty sprite while there is
    // no region.
    currentRegion = &GameDataManager::Instance()->GetCurrentRegionData();
    scrollView->Initialize(*this);
    scrollView->UpdateData(currentRegion->GetAllHotel());
    scrollView->Scroller().JumpTo(0);
    btnNext->onClick.Add(this, &UI_MyHotel::OnClickButtonNext);
    btnPrev->onClick.Add(this, &UI_MyHotel::OnClickButtonPrev);
    btnNextRegion->onClick.Add(this, &UI_MyHotel::OnClickNextRegion);
    btnInforLevel->onClick.Add(this, &UI_MyHotel::OnClickInfoLevel);
}

void UI_MyHotel::ShowLayer() {
    AbsUICanvas::ShowLayer();
    objPanelTalk->SetActive(false);
    scrollView->MoveToIndex(UserDataManager::GetCurrentLocation());
    // Moving to the hotel already selected changes no selection and so redraws nothing; this
    // redraws the cells in that case too.
    scrollView->Refresh();
}

void UI_MyHotel::UpdateEachSecond() {
    if (!currentHotel || !IsPackCounting(currentHotel->id)) return;
    // The coins that have just come ready show at once, rather than a countdown standing at 00:00.
    if (CheckIfCountDone()) {
        ShowRewardAmount();
        scrollView->Refresh();
        return;
    }
    const TimeSpan left = PlayerPrefsX::GetDateTime(CountdownKey(currentHotel->id)) - TimeManager::GetNow();
    // The clock is read again after the check above, so the wait may just have ended; zero is the
    // floor. With 125.7 seconds left, 125 remain and show as 2 minutes and 5 seconds.
    const auto seconds = std::max<int64_t>(0, static_cast<int64_t>(left.TotalSeconds()));
    objRewardCoin->SetActive(false);
    txtReward->SetText(
        StringHelper::ConverMinuteToTimeShowAtCounter(static_cast<int>(seconds / 60), static_cast<int>(seconds % 60)));
}

void UI_MyHotel::ShowRewardAmount() {
    objRewardCoin->SetActive(true);
    txtReward->SetText(fmt::format("{}", currentHotel->amountCoinReward));
}

void UI_MyHotel::OnScrollChangeIndex(int index) {
    // Points into the scroll view's own list. An index outside it gives null, and the labels and
    // currentIndex stay as they were.
    currentHotel = scrollView->Item(index);
    if (!currentHotel) return;
    currentIndex = index;
    txtHotelName->SetLanguageId(currentHotel->hotelName);
    const bool unlocked = IsThisHotelUnlocked(currentHotel->id);
    if (unlocked) {
        const int level = UserDataManager::GetCurrentLevelOfHotel(currentHotel->id);
        // With 10 levels to pass, level 9 shows as progress towards 10, while level 10 shows as a
        // plain level.
        if (level < currentHotel->amountLevelToPass) {
            txtProgress->SetLanguageId("myhotel_progress", level, currentHotel->amountLevelToPass);
        } else {
            txtProgress->SetLanguageId("myhotel_level", level);
        }
    } else {
        txtProgress->SetLanguageId("myhotel_locked");
    }
    btnInforLevel->SetInteractable(unlocked);
    btnInforLevel->SetShowsDisabled(unlocked);
    // Checking here also deletes a finished countdown, so the next tap pays the coins instead of
    // entering the hotel.
    if (!IsPackCounting(currentHotel->id) || CheckIfCountDone()) {
        ShowRewardAmount();
    } else {
        UpdateEachSecond();
    }
    objPanelReward->SetActive(unlocked);
    btnNext->Object().SetActive(index < currentRegion->GetLenghtHotel() - 1);
    btnPrev->Object().SetActive(index > 0);
}

void UI_MyHotel::OnStartDrag() {
    btnNextRegion->Object().SetActive(false);
    objPanelReward->SetActive(false);
    btnNext->Object().SetActive(false);
    btnPrev->Object().SetActive(false);
    if (interactPanel) interactPanel->touchable = false;
}

// Runs after scrolls started in code too, so it works the buttons out from currentIndex rather
// than from what OnStartDrag hid.
void UI_MyHotel::OnEndDrag() {
    btnNextRegion->Object().SetActive(true);
    objPanelReward->SetActive(currentHotel && IsThisHotelUnlocked(currentHotel->id));
    btnNext->Object().SetActive(currentIndex < currentRegion->GetLenghtHotel() - 1);
    btnPrev->Object().SetActive(currentIndex > 0);
    if (interactPanel) interactPanel->touchable = true;
}

void UI_MyHotel::OnClickRewardIndex() {
    if (!currentHotel || !IsThisHotelUnlocked(currentHotel->id)) return;
    if (!IsPackCounting(currentHotel->id)) {
        // The coins and the countdown that follows them are stored together, so that a quit cannot part them.
        AppService<SaveStore>().Transact([&] {
            UserDataManager::UpdateUserAsset(RewardType::COIN, currentHotel->amountCoinReward,
                                             SourceCurrency::MY_HOTEL);
            // The wait runs from the moment of collecting: 30 minutes begun at 12:00 end at 12:30.
            PlayerPrefsX::SetDateTime(CountdownKey(currentHotel->id),
                                      TimeManager::GetNow().AddMinutes(currentHotel->minutesToCountdown));
        });
        if (const auto flyer = GlobalCurrency::Instance()) {
            for (const BaseUserDataAssetUIShow* wallet : arrayShows) {
                if (!wallet || wallet->userDataType != RewardType::COIN) continue;
                flyer->ShowCurrency(GlobalCurrency::CurrencyType::COIN, txtReward->Object().WorldPosition(),
                                    wallet->Object().WorldPosition());
                break;
            }
        }
        UpdateEachSecond();
        scrollView->Refresh();
        return;
    }
    if (currentIndex == UserDataManager::GetCurrentLocation()) return Close();
    const int region = UserDataManager::GetCurrentRegion();
    UserDataManager::SetCurrentLocation(region, currentIndex);
    // Levels are looked up by hotel id, taken here as position plus one: index 2 asks for id 3.
    // Ids must therefore run from 1 in carousel order.
    UserDataManager::SetCurrentLevel(UserDataManager::GetCurrentLevelOfHotel(currentIndex + 1));
    UserDataManager::LocalSave();
    Close();
    Tweens::KillAll();
    Loading::Instance()->LoadHotel(region, currentIndex);
}

void UI_MyHotel::OnClickButtonNext() {
    // The selection moves before the scroll ends, so quick taps step one hotel each; past the last
    // one SelectCell ignores the index.
    scrollView->SelectCell(scrollView->SelectedIndex() + 1);
}

void UI_MyHotel::OnClickButtonPrev() {
    scrollView->SelectCell(scrollView->SelectedIndex() - 1);
}

void UI_MyHotel::FakeMoveToIndex(int index) {
    scrollView->MoveToIndex(index);
}

void UI_MyHotel::FakeClickNext() {
    btnNext->Click();
}

Vec2 UI_MyHotel::GetPositionButtonNext() const {
    return btnNext->Object().WorldPosition();
}

void UI_MyHotel::OnClickInfoLevel() {
    if (!currentHotel) return;
    const int level = UserDataManager::GetCurrentLevelOfHotel(currentHotel->id);
    const std::string text = level < currentHotel->amountLevelToPass
                                 ? Localized("myhotel_levels_left", currentHotel->amountLevelToPass - level)
                                 : Localized("myhotel_at_level", level);
    UI_Description::Instance()->ShowContent(text, BubblePoint(btnInforLevel->Object(), kTellOffset), kTellSeconds,
                                            true);
}

void UI_MyHotel::OnClickNextRegion() {
    // An earlier talk would hide the panel too soon: with taps at 0 and 1.5 seconds, its end at 2
    // would leave the second talk half a second.
    coShowTalk.Kill();
    coShowTalk = StartTask(ShowTalk());
}

Task UI_MyHotel::ShowTalk() {
    objPanelTalk->SetActive(true);
    co_await Seconds(kTalkSeconds);
    objPanelTalk->SetActive(false);
}

}  // namespace velmora
