#include "support/PlatformTest.h"

#include "engine/async/Background.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velmora {

PlatformTest::PlatformTest() {
    ProvidePlatform();
}

PlatformTest::~PlatformTest() {
    app.reset();  // It may save on its way out, so the user folder has to outlast it.
}

void PlatformTest::Restart(TimeSpan away) {
    app->Quit();
    app.reset();
    clock->Advance(away);
    app.emplace(Application::Options{content.Path(), 1});
    ProvidePlatform();
}

void PlatformTest::ProvidePlatform() {
    ProvideDesktopPlatform(*app, {userFolder.Path(), clock, Durability::Unsynced});
    AppState<Background>().repeatable = true;
}

}  // namespace velmora
