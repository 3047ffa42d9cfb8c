#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/scene/ObjectTemplate.h"
#include "lobby/season/HotSeasonData.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class CanvasGroup;
class Image;
class LocalizeText;
class ScrollView;
class Text;
class UILayoutUpdate;

/// One stop of the season's tree: a wide card for a big stop, a dot for a small one, with its level and its orders.
class HotSeasonCheckPointElement : public Component {
public:
    static constexpr float WIDTH_BIG_LEVEL_SIZE = 470;
    static constexpr float WIDTH_SMALL_LEVEL_SIZE = 60;

    /// `bigSprite` is used by a big stop only.
    void Set(const HotSeasonCheckPoint& point, int level, bool isReached, Sprite bigSprite, Sprite smallOn);
    /// The end of the tree: no orders, and the level a little lower.
    void SetLast();

    bool isBigSize = false;

private:
    Ref<Text> txtLevel, txtOrder;
    Ref<SceneObject> objBigLevel, objSmallLevel, _rectTransform;
    Ref<Image> imgPointSmallLevel, imgPointBigLevel;

    BOOST_DESCRIBE_CLASS(HotSeasonCheckPointElement, (Component), (), (),
                         (txtLevel, txtOrder, objBigLevel, objSmallLevel, _rectTransform, imgPointSmallLevel,
                          imgPointBigLevel))
};

/// The season's screen: first what the season is about, then, in place of closing, its tree of stops.
class UI_HotSeasonIntroNTree : public AbsUICanvas {
public:
    /// The introduction comes first when it opens.
    static bool& isEnableIntro();

    void StartLayer() override;
    void ShowLayer() override;
    void Close() override;
    /// Back to the tree's start; for the tutorial.
    void ShowOffTree();

    bool IsShowingIntro() const { return isEnableIntro(); }
    size_t CheckPointCount() const { return listElement.size(); }

    Event<> onShowTree;

private:
    void UpdateIntroOrTree();
    void BuildTree();
    void OnClickButtonOrder();
    Task SwitchToTree();

    ObjectTemplate prefabElement;
    Ref<SceneObject> parentElement;
    Ref<UILayoutUpdate> _uiLayoutUpdate;
    Ref<SceneObject> objModel, treasure;
    Ref<Button> btnOrder, btnOrderTree, btnOk;
    Ref<Text> txtCountdown;
    Ref<LocalizeText> txtContent;
    Ref<SceneObject> objSubContentIntro, objSubContentTree;
    Ref<ScrollView> scrollRect;
    /// What fades while the introduction turns into the tree.
    OptionalRef<CanvasGroup> panelGroup;
    Asset<HotSeasonResource> _resource;
    /// Shown when no season runs, as on a look from the tools.
    Asset<HotSeasonData> sampleSeason;
    std::vector<Ref<HotSeasonCheckPointElement>> listElement;
    const HotSeasonData* currentHotSeasonData = nullptr;
    bool isSwitching = false;

    BOOST_DESCRIBE_CLASS(UI_HotSeasonIntroNTree, (AbsUICanvas), (), (),
                         (prefabElement, parentElement, _uiLayoutUpdate, objModel, treasure, btnOrder, btnOrderTree,
                          btnOk, txtCountdown, txtContent, objSubContentIntro, objSubContentTree, scrollRect,
                          panelGroup, _resource, sampleSeason))
};

}  // namespace velmora
