/*
 * Shows a season in one popup with two faces, an introduction and a tree of checkpoints. The flag
 * isEnableIntro, held in the app's state and not in the popup, decides which face
 * UpdateIntroOrTree sets up. While it is on, Close does not close but starts SwitchToTree, which
 * clears the flag and changes the contents while the panel is shrunk away; a Close after that
 * really closes. StartLayer picks the season first, as both faces read it without a null check.
 */
#include "lobby/season/UI_HotSeasonIntroNTree.h"

#include <string>

#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "lobby/season/HotSeasonManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/utilities/Extended.h"
#include "shell/utilities/StringHelper.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

constexpr float kTellSeconds = 4;
constexpr float kTurn = 0.35f, kFade = 0.2f;
constexpr float kShowOff = 0.5f;
constexpr float kLastLevelDrop = 30;

// Lives outside the popup, so that HotSeasonManager can ask for the introduction before the popup
// is shown.
struct IntroSlot {
    bool isEnableIntro = false;
};

void ScrollTree(ScrollView& scroll, float to, float seconds, const Tracked* owner) {
    const float from = scroll.NormalizedPosition().x;
    // The tween may run on after the view is gone, so each step checks this reference before it
    // scrolls.
    const Ref<ScrollView> kept(&scroll);
    ValueBetween(owner, from, to, seconds, [kept](float share) {
        if (kept) kept->SetNormalizedPosition(0, share);
    });
}

}  // namespace

void HotSeasonCheckPointElement::Set(const HotSeasonCheckPoint& point, int level, bool isReached, Sprite bigSprite,
                                     Sprite smallOn) {
    isBigSize = point.isBigCheckPoint;
    objBigLevel->SetActive(isBigSize);
    objSmallLevel->SetActive(!isBigSize);
    const float width = isBigSize ? WIDTH_BIG_LEVEL_SIZE : WIDTH_SMALL_LEVEL_SIZE;
    _rectTransform->SetSize({width, _rectTransform->Size().y});
    if (isBigSize) {
        imgPointBigLevel->sprite = std::move(bigSprite);
        // A big stop not yet reached shows its own picture in grey, while a small one keeps the
        // picture of its template until it is reached.
        imgPointBigLevel->effect.greyscale = !isReached;
    } else if (isReached) {
        imgPointSmallLevel->sprite = std::move(smallOn);
    }
    txtLevel->SetText(Localized("season_level", level));
    txtOrder->SetText(std::to_string(point.amountDiamondOrder));
}

// The text's parent is hidden only when it is a holder of its own. If the text sits directly under
// this element, hiding the parent would hide the whole stop. The level text moves down from where
// it stands, so this should run once per element.
void HotSeasonCheckPointElement::SetLast() {
    // The orders' figure goes with its diamond.
    SceneObject& order = txtOrder->Object();
    (order.Parent() && order.Parent() != &Object() ? *order.Parent() : order).SetActive(false);
    SceneObject& level = txtLevel->Object();
    level.SetAnchoredPosition(level.AnchoredPosition() - Vec2{0, kLastLevelDrop});
}

bool& UI_HotSeasonIntroNTree::isEnableIntro() {
    return AppState<IntroSlot>().isEnableIntro;
}

void UI_HotSeasonIntroNTree::StartLayer() {
    AbsUICanvas::StartLayer();
    btnOrder->onClick.Add(this, &UI_HotSeasonIntroNTree::OnClickButtonOrder);
    btnOk->onClick.Add(this, &UI_HotSeasonIntroNTree::Close);
    const auto manager = HotSeasonManager::Instance();
    currentHotSeasonData = manager ? manager->currentSeason : nullptr;
    // With no season running the sample stands in; it must be assigned, since the next lines read
    // through the pointer.
    if (!currentHotSeasonData) currentHotSeasonData = sampleSeason.Get();
    txtCountdown->SetText(StringHelper::ConverMinuteToTimeShowAtCounter(currentHotSeasonData->durationMinutes, 0));
    UpdateIntroOrTree();
}

void UI_HotSeasonIntroNTree::ShowLayer() {
    AbsUICanvas::ShowLayer();
}

void UI_HotSeasonIntroNTree::UpdateIntroOrTree() {
    const HotSeasonData& season = *currentHotSeasonData;
    if (isEnableIntro()) {
        txtContent->SetLanguageId(season.contentStartHotSeason);
        objModel->SetActive(true);
        treasure->SetActive(true);
        objSubContentIntro->SetActive(true);
        objSubContentTree->SetActive(false);
        parentElement->SetActive(false);
        return;
    }
    // Removed first, so that setting up the tree again does not make one tap count twice.
    btnOrderTree->onClick.RemoveAll(this);
    btnOrderTree->onClick.Add(this, &UI_HotSeasonIntroNTree::OnClickButtonOrder);
    txtContent->SetLanguageId(season.contentTreeHotSeason);
    treasure->SetActive(false);
    objModel->SetActive(false);
    objSubContentIntro->SetActive(false);
    objSubContentTree->SetActive(true);
    parentElement->SetActive(true);
    BuildTree();
    // Comes after BuildTree, so that the layout takes in the new stops before listeners hear of
    // the tree.
    _uiLayoutUpdate->RefreshLayout(0);
    onShowTree.Raise();
}

void UI_HotSeasonIntroNTree::BuildTree() {
    const HotSeasonData& season = *currentHotSeasonData;
    Extended::RemoveAllChild(parentElement.Get());
    listElement.clear();
    const auto& bigSprites = _resource->listSpriteCheckPointsBig;
    // Lines the big pictures up with the end of the list. Five pictures for three big stops start
    // at 2 and use 2, 3 and 4; three pictures for five stops start at -2, so the first two stops
    // get an empty sprite.
    int big = static_cast<int>(bigSprites.size()) - season.AmountBigLevel();
    // Starting at level 10 with the player at 12, this is 2: the stops 0, 1 and 2, labelled 10, 11
    // and 12, count as reached.
    const int passed = UserDataManager::GetCurrentLevel() - season.startAtLevel;
    for (size_t j = 0; j < season.listCheckPoint.size(); ++j) {
        const HotSeasonCheckPoint& point = season.listCheckPoint[j];
        auto& view = prefabElement.Instantiate<HotSeasonCheckPointElement>(parentElement.Get());
        Sprite sprite;
        if (point.isBigCheckPoint) {
            if (big >= 0 && static_cast<size_t>(big) < bigSprites.size()) sprite = bigSprites[big];
            ++big;
        }
        view.Set(point, season.startAtLevel + static_cast<int>(j), passed >= static_cast<int>(j), sprite,
                 _resource->sprCheckpointSmallOn);
        listElement.emplace_back(&view);
    }
    // A season without checkpoints has no last element, and back() on an empty vector is
    // undefined.
    if (!listElement.empty()) listElement.back()->SetLast();
}

void UI_HotSeasonIntroNTree::OnClickButtonOrder() {
    UI_Description::Instance()->ShowContent(UI_Description::ContentDefault::DESCRIPTION_HOT_SEASON,
                                            BubblePoint(btnOrder->Object()), kTellSeconds, true);
}

void UI_HotSeasonIntroNTree::Close() {
    if (!isEnableIntro()) {
        AbsUICanvas::Close();
        return;
    }
    // Further taps while the introduction shrinks away must not start a second switch.
    if (!isSwitching) StartTask(SwitchToTree());
}

Task UI_HotSeasonIntroNTree::SwitchToTree() {
    isSwitching = true;
    // Without a panel of its own to animate, the whole popup is scaled, and likewise its own
    // canvas group is faded.
    SceneObject& panel = targetTween ? *targetTween : Object();
    CanvasGroup& group = panelGroup ? *panelGroup : *canvasGroup;
    ScaleTo(&panel, 0, kTurn);
    FadeTo(&group, 0, kFade);
    // The wait matches the shrinking, the longer of the two tweens, so the contents change when
    // nothing is visible.
    co_await Seconds(kTurn);
    // Cleared before the update, which would otherwise set up the introduction again.
    isEnableIntro() = false;
    UpdateIntroOrTree();
    FadeTo(&group, 1, kFade);
    ScaleTo(&panel, 1, kTurn).SetEase(Ease::OutBack);
    co_await Seconds(kTurn);
    isSwitching = false;
    // Scrolls to the far end of the tree once the panel is back; ShowOffTree runs the other way,
    // to the start.
    ScrollTree(*scrollRect, 1, kTurn, this);
}

void UI_HotSeasonIntroNTree::ShowOffTree() {
    ScrollTree(*scrollRect, 0, kShowOff, this);
}

}  // namespace velmora
