#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "level/TutorialLink.h"
#include "tutorial/TutorialTalk.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class Text;
class TutorialAnimationEvent;
class UILayoutUpdate;

/// The layer that a running tutorial draws on: a dark panel over everything, a speaker with a talk box at one of
/// eight places, and a highlight, a hole in the panel with a ring and a pointing hand, that may be the only thing the
/// player can tap. In a level it freezes the game while a talk is up, and stops the level's clock for the whole
/// tutorial.
///
/// Highlight positions are screen points (window pixels), since what a tutorial points at may be in the interface or
/// in the hotel, which are seen through different views.
class UI_TutorialPopUp : public AbsUICanvas {
public:
    /// The overlay of the running game; null before it was first made.
    static UI_TutorialPopUp* instance();

    void StartLayer() override;
    void ShowLayer() override;
    void BeforeHideLayer() override;

    void SetUpTutorial(AvatarSide avatarSide, AvatarGender gender, PositionTalkPanel positionTalk,
                       std::string_view contentTalk);
    /// True: the talk goes, and only the see-through blocker stays. False: the talk panel shows.
    void ShowBlankPanel(bool isBlank);
    void SetWhereTutShowing(TutPositionShow where);
    void SetUpHighLight(bool isMustClick, Vec2 position, HighLighSize size);

    void EnableSkipButton();
    bool IsAllowSkip() const { return isAllowSkip; }
    void DisableContent();
    /// Off lets every tap through the whole overlay.
    void SetStateRaycastTarget(bool isOn);
    void SetDarkColorState(bool isDark);
    void SetStateInTutorial(bool isShow);

    /// The time scale that the level had when its tutorial began, to be given back.
    float CachedTimeScale() const { return cachedTimeScale; }
    /// Where the highlight stands, as a screen point, and whether it is up: what a player's finger aims at.
    std::optional<Vec2> HighlightOnScreen() const;
    /// The screen rectangles of the highlight and of the talk box, while each is up.
    std::optional<Rect> HighlightRectOnScreen() const;
    std::optional<Rect> TalkRectOnScreen() const;
    bool IsTalkShown() const;
    bool IsMustClick() const;
    /// False while taps pass through the overlay to the game below.
    bool IsRaycastTarget() const;

    /// A tap on the dark panel, or on the highlight.
    using OnClickDelegate = Event<>;
    OnClickDelegate On_ClickDarkPanel;
    OnClickDelegate On_ClickTutHighLight;

private:
    void OnClickTut();
    void OnClickPanel();
    void OnClickSkip();
    bool InLevel() const { return whereTutShowing == TutPositionShow::INGAME; }
    void SetPanelColor(Color color);
    void HideHighlight();

    Ref<Image> imgPanel;
    Ref<Button> btnPanel, btnClickTut, btnSkip;
    Ref<SceneObject> rectButtonClick;
    Ref<Image> imgIconLeft, imgIconRight;
    Sprite sprMale, sprFemale;
    Ref<SceneObject> objTextContinue, rectTransfContentTalk, rectTransfCircle;
    Ref<Text> txtContentTalk;
    std::vector<Ref<SceneObject>> listPositionTalk;
    Ref<UILayoutUpdate> uiLayoutUpdate;
    Ref<SceneObject> objInTutorial, objHandPoint, blankPanel, contentPanel;
    std::vector<Vec2> listSizeHighLight;
    Ref<TutorialAnimationEvent> _tutorialAnimationEvent;
    /// The panel's dark around the hole: they take the panel's colour, which does not draw while the hole is up.
    std::vector<Ref<Image>> listHoleShade;
    Color fadeColor;

    bool isAllowSkip = true;
    Color originalColor;
    Color panelColor;
    float cachedTimeScale = 1;
    TutPositionShow whereTutShowing = TutPositionShow::LOBBY;

    BOOST_DESCRIBE_CLASS(UI_TutorialPopUp, (AbsUICanvas), (), (),
                         (imgPanel, btnPanel, btnClickTut, btnSkip, rectButtonClick, imgIconLeft, imgIconRight, sprMale,
                          sprFemale, objTextContinue, rectTransfContentTalk, rectTransfCircle, txtContentTalk,
                          listPositionTalk, uiLayoutUpdate, objInTutorial, objHandPoint, blankPanel, contentPanel,
                          listSizeHighLight, _tutorialAnimationEvent, listHoleShade, fadeColor))
};

}  // namespace velmora
