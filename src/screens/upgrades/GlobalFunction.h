#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class Upgradeable;
struct Upgrade;

/// The engine of timed upgrades. It takes the running upgrades up from the save whenever the game scene loads, counts
/// each one down once a second of game time, finishes it, and hands the finished items to the delivery popup and then
/// to the reveal in the hotel. Its countdowns stand still while the game is in the background.
class GlobalFunction : public SingletonMonoBehavior<GlobalFunction> {
public:
    /// Item id, whole seconds left, item name.
    using CountdownEvent = Event<int, int64_t, const std::string&>;
    using CompleteEvent = Event<int, const std::string&>;

    /// Item id to the tier that it reached, in the order in which they finished.
    using Finished = std::vector<std::pair<int, int>>;

    static CountdownEvent& onCountdownTimeChange();
    static CompleteEvent& onComplete();
    /// A reveal has ended.
    static Event<>& OnTweenMaterialDone();
    /// The delivery check may show anything; false from the start of a level until the lobby is back.
    static bool& isAllowShow();
    /// The next delivery goes straight to the reveal.
    static bool& isSkipDelivery();

    /// Forgets everything but the save, and takes the running upgrades up again.
    void Reset();
    void Init();
    bool IsInit() const { return isInit; }

    /// After a purchase or a speed-up: a positive `count` is recomputed from the save, 0 finishes now.
    void UpdateCountdown(int id, const std::string& name, int64_t count);
    void CreateCoroutineCountdown(int id, int64_t count, const std::string& name);
    /// Shows the finished items, once the lobby is reached.
    void CheckShowDeliveryPopup();
    void DoAnimationShowNewItem();

    const Finished& ItemsUpgraded() const { return listItemUpgraded; }
    /// A countdown of that item is running.
    bool IsCounting(int id) const;

private:
    struct CoroutineWithTag {
        RoutineHandle handle;
        std::string tag;
    };

    Task Countdown(int id, int64_t count, std::string name);
    void Finish(int id, const std::string& name);
    Task ShowDeliveryWhenReady();
    Task ShowNewItem();
    Task FadeOutShown(std::vector<Upgradeable*> shown, std::vector<Upgradeable*> pooled);
    void SetUpgraded(int id, int tier);
    static std::string Tag(int id, const std::string& name);

    std::vector<int> listUpgrading;
    Finished listItemUpgraded;
    std::vector<CoroutineWithTag> listCoroutine;
    std::vector<Ref<Upgradeable>> final, manual, autoShown;
    bool isInit = false;
    bool isNewItemDone = false;
    bool isUpgradeSystemStartProcessing = false;
    /// The lobby is put away while the hotel shows off a delivery, and comes back over whatever opened meanwhile.
    bool isLobbyAwayForReveal = false;
    bool isDeliveryCheckWaiting = false;

    BOOST_DESCRIBE_CLASS(GlobalFunction, (SingletonMonoBehavior<GlobalFunction>), (), (), ())
};

}  // namespace velmora
