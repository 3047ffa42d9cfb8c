#pragma once

#include <array>

#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class Canvas;
class CanvasGroup;
class Image;
class LocalizeText;

/// The loading screen, through which every load of the game scene goes. Its bar runs for a fixed time, however
/// quickly the scenes come in.
class Loading : public SingletonMonoBehavior<Loading> {
public:
    using OnDataLoaded = Event<>;
    using OnLoadingFinish = Event<>;

    /// Raised once a load, when the scenes are in.
    static OnDataLoaded& DataLoaded() { return AppState<Events>().dataLoaded; }
    /// Raised once a load, after `DataLoaded`, when the screen starts to go away.
    static OnLoadingFinish& LoadingComplete() { return AppState<Events>().loadingComplete; }

    /// Replaces the scenes with `scene`, adds `subScene` to it, then waits for the tasks.
    void Load(std::string scene, std::string subScene, std::vector<Task> taskList = {});
    void Load(std::string scene, std::vector<Task> taskList = {}) { Load(std::move(scene), "", std::move(taskList)); }
    /// Loads the game scene with the hotel of those indexes.
    void LoadHotel(int region, int location);

    bool IsShowing() const;

    /// The tips are localization keys.
    void Initialized(Sprite background, std::vector<std::string> tipList);
    std::string GetRandomTip() const;

private:
    struct Events {
        OnDataLoaded dataLoaded;
        OnLoadingFinish loadingComplete;
    };

    /// The progress text's dots, one more each half second.
    static constexpr std::array<const char*, 4> _listDot = {"   ", ".  ", ".. ", "..."};

    void OnCreate() override;
    Task LoadScenes(std::string scene, std::string subScene, std::vector<Task> taskList);
    void SetUpUi();
    Task RunBar();
    Task Finish();
    void SetProgress(float progress);
    Task ShowTips();
    Task FadeTip(float from, float to, float seconds);

    Ref<Canvas> _canvas;
    /// Fades the whole screen away while it lingers.
    Ref<CanvasGroup> screenGroup;
    OptionalRef<Image> backgroundImg;
    float fakeLoadingTime = 2;
    bool usingFadeInFadeOut = false;
    Ref<CanvasGroup> fadeImageCanvas;
    /// The overlay's speeds towards transparent and towards opaque, in alpha per second.
    float fadeInTime = 1, fadeOutTime = 1;
    bool isTips = false;
    float timePerTip = 1.5f, tipFadeInTime = 2, tipFadeOutTime = 2;
    OptionalRef<LocalizeText> tipText;
    bool isBarSlider = false;
    std::vector<Ref<Image>> loadBarSliders;
    /// Travels along its parent's rectangle with the bar.
    OptionalRef<SceneObject> barRider;
    bool isProcessTextDisplay = false;
    OptionalRef<LocalizeText> processText;
    /// Folders of templates whose screens may first open in the middle of play: they are parsed while the bar runs.
    std::vector<std::string> readAheadTemplates;

    /// The bar's time so far.
    float _loadingTime = 0;
    bool _showTip = false;
    bool _isLoaded = false;
    std::vector<std::string> _tipList;
    RoutineHandle screenRoutine;

    BOOST_DESCRIBE_CLASS(Loading, (SingletonMonoBehavior<Loading>), (), (),
                         (_canvas, screenGroup, backgroundImg, fakeLoadingTime, usingFadeInFadeOut, fadeImageCanvas,
                          fadeInTime, fadeOutTime, isTips, timePerTip, tipFadeInTime, tipFadeOutTime, tipText,
                          isBarSlider, loadBarSliders, barRider, isProcessTextDisplay, processText, readAheadTemplates))
};

}  // namespace velmora
