#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace velmora {

class Image;
class ParticleSystem;
class RewardBox;

/// The chest bar at the top of the lobby. The levels of the hotel are told in chapters, each ending at a big chest
/// with one or two small ones on the way; the bar fills towards the next chest as levels are passed, and a chest that
/// it reaches is opened by the lobby's next round of popups. A chapter with one small chest has a bar of two parts,
/// one with two a bar of three.
class ChapterChestController : public Component {
public:
    static constexpr std::string_view keyBarValue = "bar_fillAmount_value";
    static constexpr std::string_view KEY_LEVEL_1 = "OPEN_BOX_LEVEL_{0}";
    static constexpr std::string_view KEY_LEVEL_2 = "OPEN_BOX_LEVEL_{0}_HOTEL_{1}";
    static constexpr std::string_view KEY_LEVEL_3 = "OPEN_BOX_LEVEL_{0}_HOTEL_{1}_REGION_{2}";

    /// The tutorial holds the chests back with this; true at start-up.
    static bool& isAllowOpenBox();
    /// After a tap on chest i.
    static Event<int>& openBox();
    /// The opened mark of the chest of that level, in the current hotel.
    static std::string GetKeyLevel(int currentLevel);

    /// Picks the chapter of the current level, fills the chests and the bar.
    void Initialized();
    /// Fills the bar towards `currentLevel`, or with `newChapter` empties it and then runs `callback`.
    void UpdateProgress(int currentLevel, bool newChapter, Action callback);
    /// Opens the first chest that the bar has reached, and runs `callback` once its reward is collected; at once
    /// when there is none.
    void CheckCanOpenBox(Action callback);
    /// A tap on chest i: 0 to 2 the small ones, 3 the big one.
    void OpenBox(int i);
    /// A wait that never ends; the chest bar itself never uses it.
    Task WaitForever();

    bool isUpdated = true;
    bool isInit = false;

    bool IsTwoPart() const { return isTwoPart; }
    float Fill(int segment) const;
    RewardBox& Box(int i) const { return *listBox.at(i); }

private:
    void OnCreate() override;
    void OnStart() override;

    Task Progress(int c, bool newChapter, Action callback);
    Task Empty(Action callback);
    /// Segment k from the saved fill to `to`; `reached` becomes openable when it ends.
    Task FillTo(int k, float to, RewardBox* reached);
    void Store(float value) const;
    void Set(int k, float value) const;
    void Glow(int k);
    void Done();
    void SetLock(bool locked) const;

    Ref<RewardBox> smallbox0, smallbox1, smallbox2, bigbox;
    std::vector<Ref<Image>> progressBar;
    Ref<SceneObject> twoPart, threePart;
    OptionalRef<ParticleSystem> barFx;

    int nextBigChest = 0, lastBigChest = 0;
    std::vector<int> _listBigChestLevel;
    bool isTwoPart = true;
    int updates = 0;
    std::array<Ref<RewardBox>, 4> listBox;

    BOOST_DESCRIBE_CLASS(ChapterChestController, (Component), (), (),
                         (smallbox0, smallbox1, smallbox2, bigbox, progressBar, twoPart, threePart, barFx))
};

}  // namespace velmora
