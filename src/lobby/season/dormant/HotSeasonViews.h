#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "lobby/season/HotSeasonManager.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;

/// A season's own introduction, apart from the tree; no screen key opens it.
class UI_HotSeason_Intro : public AbsUICanvas {
public:
    void StartLayer() override {
        AbsUICanvas::StartLayer();
        const auto manager = HotSeasonManager::Instance();
        currentSeason = manager ? manager->currentSeason : nullptr;
    }

private:
    const HotSeasonData* currentSeason = nullptr;

    BOOST_DESCRIBE_CLASS(UI_HotSeason_Intro, (AbsUICanvas), (), (), ())
};

/// The word to a player who is about to miss a season's stop; a view only.
class UI_HotSeason_DontGiveUp : public AbsUICanvas {
    BOOST_DESCRIBE_CLASS(UI_HotSeason_DontGiveUp, (AbsUICanvas), (), (), ())
};

/// The end of a season, under `HOT_SEASON_OVER`, which nothing opens.
class UI_HotSeason_Over : public AbsUICanvas {
    BOOST_DESCRIBE_CLASS(UI_HotSeason_Over, (AbsUICanvas), (), (), ())
};

/// The season's progress in short, as the win screen would show it: the stops, the lines between them and the two
/// tiers of gifts. A view only.
class HotSeasonShortShowInWin : public Component {
private:
    std::vector<Ref<SceneObject>> listNodes, listLine;
    Ref<Image> imgNextTier, imgCurrentGiftTier;

    BOOST_DESCRIBE_CLASS(HotSeasonShortShowInWin, (Component), (), (),
                         (listNodes, listLine, imgNextTier, imgCurrentGiftTier))
};

}  // namespace velmora
