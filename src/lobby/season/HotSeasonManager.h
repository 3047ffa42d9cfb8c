#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "lobby/season/HotSeasonData.h"
#include "platform/DateTime.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// The seasonal event of the lobby. It is ready, but nothing starts a season: without a stored one it does nothing.
class HotSeasonManager : public SingletonMonoBehavior<HotSeasonManager> {
public:
    static constexpr std::string_view KEY_CURRENT_HOT_SEASON_LIVING = "KEY_CURRENT_HOT_SEASON_LIVING";
    static constexpr std::string_view KEY_SAVE_TIME_EXPIRE_HOT_SEASON = "KEY_SAVE_TIME_EXPIRE_HOT_SEASON";
    static constexpr std::string_view KEY_HOT_SEASON_BEEN_DONE = "KEY_HOT_SEASON_BEEN_DONE_{0}";

    static bool IsHaveHotSeasonNow();
    static DateTime GetExpireTime();
    static bool IsThisHotSeasonDone(int id);

    void Init();
    /// Ends a running season whose time is up.
    void Refresh();
    const HotSeasonData* GetHotSeasonByKey(int id) const;
    void SetCurrentHotSeasonDone();
    /// The lobby asks for a season at each visit; none is started from there.
    void RequestHotSeason() {}
    /// Starts a season and queues its introduction.
    void ActiveHotel(const HotSeasonData& data);

    const HotSeasonData* currentSeason = nullptr;

private:
    std::vector<Asset<HotSeasonData>> listDataHotSeason;

    BOOST_DESCRIBE_CLASS(HotSeasonManager, (SingletonMonoBehavior<HotSeasonManager>), (), (), (listDataHotSeason))
};

}  // namespace velmora
