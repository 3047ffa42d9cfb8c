/*
 * Draws a running tutorial's talk and highlight, and passes taps on as two events that the waiting
 * action listens to. SetWhereTutShowing has to come before the first talk, since it stores the
 * level's time scale. SetUpTutorial then brings up the talk and freezes a level, SetUpHighLight
 * may follow to cut the hole, and ShowBlankPanel(true) lets the game go on between talks. Hiding
 * the layer undoes the pause, the time scale and the highlight. The panel's wanted colour lives in
 * panelColor, apart from the image, which turns clear while a highlight is up.
 */
#include "tutorial/overlay/UI_TutorialPopUp.h"

#include "engine/camera/View.h"
#include "engine/core/Time.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "services/remote/RemoteValues.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialAnimationEvent.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

struct Registered {
    Ref<UI_TutorialPopUp> overlay;
};

// Converts through the view that the object itself is seen in, so ring, button and hand all land
// on the same screen point.
void PlaceOnScreen(SceneObject& object, Vec2 screenPoint) {
    object.SetWorldPosition(View::Of(object).ScreenToWorld(screenPoint));
}

}  // namespace

UI_TutorialPopUp* UI_TutorialPopUp::instance() {
    return AppState<Registered>().overlay.Get();
}

void UI_TutorialPopUp::StartLayer() {
    AbsUICanvas::StartLayer();
    Ref<UI_TutorialPopUp>& registered = AppState<Registered>().overlay;
    // A second overlay destroys itself and leaves before it hooks up any button; the first one
    // stays registered.
    if (registered && registered.Get() != this) {
        Object().Destroy();
        return;
    }
    registered = this;
    _tutorialAnimationEvent->Init(*this);
    // The colour set up in the scene is kept as the dark one, so that SetDarkColorState can come
    // back to it from fadeColor.
    originalColor = panelColor = imgPanel->color;
    btnClickTut->onClick.Add(this, &UI_TutorialPopUp::OnClickTut);
    btnPanel->onClick.Add(this, &UI_TutorialPopUp::OnClickPanel);
    btnSkip->onClick.Add(this, &UI_TutorialPopUp::OnClickSkip);
    // The remote value can grant skipping but not take it away: when false or absent, isAllowSkip
    // keeps its value.
    if (RemoteValues::GetBool("SKIP_TUTORIAL", false)) isAllowSkip = true;
}

void UI_TutorialPopUp::ShowLayer() {
    AbsUICanvas::ShowLayer();
    btnSkip->Object().SetActive(false);
    // The overlay is kept for the next tutorial, which must not inherit the last one's panel, label or taps.
    SetDarkColorState(true);
    SetStateInTutorial(false);
    SetStateRaycastTarget(true);
}

void UI_TutorialPopUp::SetWhereTutShowing(TutPositionShow where) {
    whereTutShowing = where;
    if (!InLevel()) return;
    GamePlayController::Instance()->SetPauseCounter(true);
    // Read while the level still runs at its own speed. After a talk has set the scale to 0, this
    // would store 0, and giving it back would leave the level frozen.
    cachedTimeScale = Time::Scale();
}

void UI_TutorialPopUp::SetUpTutorial(AvatarSide avatarSide, AvatarGender gender, PositionTalkPanel positionTalk,
                                     std::string_view contentTalk) {
    ShowBlankPanel(false);
    const bool left = avatarSide == AvatarSide::Left;
    imgIconLeft->Object().SetActive(left);
    imgIconRight->Object().SetActive(!left);
    (left ? imgIconLeft : imgIconRight)->sprite = gender == AvatarGender::Female ? sprFemale : sprMale;

    txtContentTalk->SetText(contentTalk);
    uiLayoutUpdate->RefreshLayout();
    const SceneObject& place = *listPositionTalk.at(static_cast<size_t>(positionTalk));
    rectTransfContentTalk->SetAnchors(place.Anchors());
    rectTransfContentTalk->SetPivot(place.Pivot());
    rectTransfContentTalk->SetAnchoredPosition(place.AnchoredPosition());

    // Where taps pass through to the screen below, the step waits for one there, not for a tap to continue.
    objTextContinue->SetActive(IsRaycastTarget());
    // SetUpHighLight is called after this, never before, or its ring would be hidden here. A
    // must-click highlight also switched the panel's button off, so it is switched on again for
    // the new talk.
    HideHighlight();
    btnPanel->SetInteractable(true);
}

void UI_TutorialPopUp::ShowBlankPanel(bool isBlank) {
    if (!isBlank) {
        blankPanel->SetActive(false);
        contentPanel->SetActive(true);
        _tutorialAnimationEvent->SetContentState(true);
        if (InLevel()) {
            GamePlayController& level = *GamePlayController::Instance();
            level.Pause(true);
            level.SetPauseCounter(true);
            Time::SetScale(0);
        }
        // The highlight button has no area during a plain talk; SetUpHighLight gives it one.
        rectButtonClick->SetSize(Vec2(0));
        return;
    }
    blankPanel->SetActive(true);
    // contentPanel stays active while the hide clip plays; the end of the clip switches it off
    // through DisableContent.
    _tutorialAnimationEvent->SetContentState(false);
    // What was pointed at has been tapped; the game goes on without the ring over it.
    HideHighlight();
    if (InLevel()) {
        GamePlayController& level = *GamePlayController::Instance();
        level.Pause(false);
        // Resuming every routine started the clock again; it stays stopped until the tutorial ends.
        level.SetPauseCounter(true);
        Time::SetScale(cachedTimeScale);
    }
}

void UI_TutorialPopUp::SetUpHighLight(bool isMustClick, Vec2 position, HighLighSize size) {
    const Vec2 extent = listSizeHighLight.at(static_cast<size_t>(size));
    btnClickTut->Object().SetActive(true);
    rectButtonClick->SetSize(extent);
    rectTransfCircle->SetSize(extent);
    PlaceOnScreen(*rectTransfCircle, position);
    rectTransfCircle->SetActive(true);
    PlaceOnScreen(btnClickTut->Object(), position);
    // The shades around the hole darken the rest; the panel stays to take taps, unseen.
    imgPanel->color = panelColor.WithAlpha(0);

    // Unless it must be clicked, the hole's image gives up touches, so a tap inside the ring can
    // reach the panel's button like a tap anywhere else.
    auto* holeImage = btnClickTut->Object().Get<Image>();
    if (isMustClick) {
        PlaceOnScreen(*objHandPoint, position);
        objHandPoint->SetActive(true);
        btnClickTut->SetInteractable(true);
        if (holeImage) holeImage->touchable = true;
        btnPanel->SetInteractable(false);
        objTextContinue->SetActive(false);
    } else {
        if (holeImage) holeImage->touchable = false;
        btnClickTut->SetInteractable(false);
        objHandPoint->SetActive(false);
        btnPanel->SetInteractable(true);
    }
}

void UI_TutorialPopUp::HideHighlight() {
    btnClickTut->Object().SetActive(false);
    objHandPoint->SetActive(false);
    rectTransfCircle->SetActive(false);
    // Taken from panelColor, not from a copy made when the highlight went up, so a colour change
    // during the highlight is kept.
    imgPanel->color = panelColor;
}

void UI_TutorialPopUp::BeforeHideLayer() {
    AbsUICanvas::BeforeHideLayer();
    if (InLevel()) {
        // Unlike in ShowBlankPanel, the clock is not stopped again after resuming, since the
        // tutorial is over.
        if (const auto level = GamePlayController::Instance()) level->Pause(false);
        Time::SetScale(cachedTimeScale);
    }
    blankPanel->SetActive(true);
    // Switched off directly, without waiting for the hide clip, as the whole layer is going.
    contentPanel->SetActive(false);
    HideHighlight();
}

std::optional<Vec2> UI_TutorialPopUp::HighlightOnScreen() const {
    if (!rectTransfCircle->IsActive()) return std::nullopt;
    return View::Of(*rectTransfCircle).WorldToScreen(rectTransfCircle->WorldPosition());
}

namespace {

Rect OnScreen(const SceneObject& object) {
    return View::Of(object).ToScreen().Bounds(object.WorldRect());
}

}  // namespace

std::optional<Rect> UI_TutorialPopUp::HighlightRectOnScreen() const {
    if (!rectTransfCircle->IsActive()) return std::nullopt;
    return OnScreen(*rectTransfCircle);
}

std::optional<Rect> UI_TutorialPopUp::TalkRectOnScreen() const {
    if (!IsTalkShown()) return std::nullopt;
    return OnScreen(*rectTransfContentTalk);
}

bool UI_TutorialPopUp::IsTalkShown() const {
    // During the hide clip contentPanel is still active, so the blank panel is what tells that the
    // talk is already on its way out.
    return contentPanel->IsActive() && !blankPanel->IsActiveSelf();
}

bool UI_TutorialPopUp::IsMustClick() const {
    // The button is active under every highlight, but it is interactable just under those that
    // must be clicked.
    return btnClickTut->Object().IsActive() && btnClickTut->IsInteractable();
}

bool UI_TutorialPopUp::IsRaycastTarget() const {
    return graphicRaycaster->IsEnabled();
}

void UI_TutorialPopUp::EnableSkipButton() {
    if (isAllowSkip) btnSkip->Object().SetActive(true);
}

void UI_TutorialPopUp::DisableContent() {
    contentPanel->SetActive(false);
}

void UI_TutorialPopUp::SetStateRaycastTarget(bool isOn) {
    graphicRaycaster->SetEnabled(isOn);
    // Switching taps on again does not bring the label back; the next SetUpTutorial decides on it.
    if (!isOn) objTextContinue->SetActive(false);
}

void UI_TutorialPopUp::SetDarkColorState(bool isDark) {
    SetPanelColor(isDark ? originalColor : fadeColor);
}

void UI_TutorialPopUp::SetPanelColor(Color color) {
    panelColor = color;
    // While the ring is up the panel has to stay clear, so the new colour waits in panelColor
    // until HideHighlight. The shades around the hole take it at once.
    if (!rectTransfCircle->IsActiveSelf()) imgPanel->color = color;
    for (const Ref<Image>& shade : listHoleShade) shade->color = color;
}

void UI_TutorialPopUp::SetStateInTutorial(bool isShow) {
    objInTutorial->SetActive(isShow);
}

void UI_TutorialPopUp::OnClickTut() {
    On_ClickTutHighLight.Raise();
}

void UI_TutorialPopUp::OnClickPanel() {
    On_ClickDarkPanel.Raise();
}

void UI_TutorialPopUp::OnClickSkip() {
    if (const auto manager = TutorialManager::Instance()) manager->OnSkipTut();
}

}  // namespace velmora
