/*
 * Checks two kinds of shared instance: a component that a scene brings and a settings asset read
 * from content. Both are empty until something is loaded, and the tests then follow how long the
 * instance lasts.
 */
#include "shell/singletons/SingletonMonoBehavior.h"
#include "shell/singletons/SingletonScriptableObject.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class Manager : public SingletonMonoBehavior<Manager> {
    BOOST_DESCRIBE_CLASS(Manager, (SingletonMonoBehavior<Manager>), (), (), ())
};

struct Settings : SingletonScriptableObject<Settings> {
    int volume = 0;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (volume))

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstCopyStaysUntilItsSceneIsReloaded) {
    Register<Manager>();
    content.Write("scenes/Game.json", R"({"objects": [
        {"name": "first", "Manager": {}},
        {"name": "second", "Manager": {}}]})");
    EXPECT_FALSE(Manager::Instance());

    Ref<Manager> earlier;
    // The first pass starts with an empty reference. In the second, the reload has destroyed the
    // first manager, so the reference reads as empty again before it takes the new one.
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Game");
        Frames(1);
        EXPECT_FALSE(earlier);
        earlier = Manager::Instance();
        EXPECT_EQ(earlier->Object().name, "first");
        EXPECT_FALSE(Scenes::Main().Find("second"));
    }
}

TEST_F(SingletonTest, ASettingsAssetIsFoundOnceLoadedAndThenKept) {
    content.Write("Settings.json", R"({"volume": 7})");
    EXPECT_FALSE(Settings::Instance());
    {
        // The handle ends with this block, so the checks after it show that the instance outlives
        // it.
        const auto loaded = Asset<Settings>::Load("Settings");
        EXPECT_EQ(Settings::Instance(), loaded.Get());
    }
    ASSERT_TRUE(Settings::Instance());
    EXPECT_EQ(Settings::Instance()->volume, 7);
}

}  // namespace
}  // namespace velmora
