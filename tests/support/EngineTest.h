#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scenes.h"
#include "support/TempFolder.h"

namespace velmora {

/// A running application on a content folder of its own. The test fails if an error is logged that it did not expect.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count);
    void Play(float seconds);

    /// Makes an object from its description, as a template would give it.
    SceneObject& Make(std::string_view json, SceneObject* parent = nullptr);

    template <class... T>
    void Register() {
        AppState<ComponentTypes>().Add<T...>();
    }

    /// Errors logged since the last call, which then do not fail the test.
    int TakeErrors();

    TempFolder content;
    std::optional<Application> app;

private:
    int errorsSeen;
};

}  // namespace velmora
