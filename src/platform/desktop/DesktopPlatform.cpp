/*
 * Builds the desktop services and hands each to the application under the interface it implements.
 * The user folder is opened first, because nearly everything after it keeps its files there. Saves
 * and preferences share one store, and the logging services share one clock. The order matters
 * where a later service needs an earlier result, as remote config needs the loaded settings.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "engine/core/Application.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/CurlClient.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopSaveStore.h"
#include "platform/desktop/DesktopSocial.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/SavedPreferences.h"
#include "platform/desktop/UserFolder.h"

namespace velmora {

void ProvideDesktopPlatform(Application& app, const DesktopPlatform& platform) {
    // The lock comes first, so that it is let go last.
    const auto wanted = platform.userFolder.empty() ? UserFolder::DefaultPath() : platform.userFolder;
    const auto& folder = app.Provide(std::make_shared<UserFolder>(wanted)).Path();

    // Held in a local because SavedPreferences is built on the same store, so there is a single
    // owner of the save file.
    const auto store = std::make_shared<DesktopSaveStore>(folder, platform.durability);
    app.Provide<SaveStore>(store);
    app.Provide<PreferenceStore>(std::make_shared<SavedPreferences>(store));
    app.Provide<Device>(std::make_shared<DesktopDevice>(folder));
    // DesktopAttribution keeps a plain reference to this clock, so something must own it for as
    // long as that service lives. It must not be null, since it is dereferenced below.
    app.Provide<WallClock>(platform.clock);

    const auto& settings = app.Provide(std::make_shared<ServiceSettings>(ServiceSettings::Load(folder)));
    app.Provide<HttpClient>(std::make_shared<CurlClient>());
    app.Provide<AnalyticsService>(std::make_shared<DesktopAnalytics>(folder, *platform.clock));
    app.Provide<RemoteConfigService>(std::make_shared<DesktopRemoteConfig>(folder, settings.remoteConfigUrl));
    app.Provide<AttributionService>(std::make_shared<DesktopAttribution>(folder, *platform.clock));
    app.Provide<AdService>(std::make_shared<DesktopAds>());
    app.Provide<ReviewService>(std::make_shared<DesktopReview>(folder, *platform.clock));
    app.Provide<SocialService>(std::make_shared<DesktopSocial>(folder, *platform.clock));
    app.Provide<NotificationService>(std::make_shared<DesktopNotifications>(folder));
    app.Provide<StoreService>(std::make_shared<DesktopStore>(folder));
}

}  // namespace velmora
