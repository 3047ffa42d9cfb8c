/*
 * Starts an application on a temporary content folder for each test, advances it by fixed frames
 * and counts the errors logged meanwhile.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/scene/ObjectBuilder.h"

namespace velmora {

EngineTest::EngineTest() : errorsSeen(Log::ErrorCount()) {
    app.emplace(Application::Options{content.Path(), 1});
}

EngineTest::~EngineTest() {
    // Goes before the count, so that errors logged during shutdown fail the test too.
    app.reset();
    EXPECT_EQ(TakeErrors(), 0) << "errors were logged";
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app->Frame(kFrame);
}

void EngineTest::Play(float seconds) {
    // Rounded, because a float quotient can fall just below the whole number.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

SceneObject& EngineTest::Make(std::string_view json, SceneObject* parent) {
    const ContentDocument document("test object", json);
    return ObjectBuilder::Instantiate(document.Root(), parent ? *parent : Scenes::Main());
}

int EngineTest::TakeErrors() {
    return Log::ErrorCount() - std::exchange(errorsSeen, Log::ErrorCount());
}

}  // namespace velmora
