#include "app/StartScene.h"

#include <fstream>

#include "data/UserDataManager.h"
#include "engine/assets/ContentNode.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "shell/loading/Loading.h"
#include "support/FullDisk.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct BootTest : GameTest {
    BootTest() { Drive("until targets objButtonStart"); }
};

TEST_F(BootTest, TheStartRunsOnceAndTheDataComesBeforeTheScreenGoes) {
    std::string heard;
    Loading::DataLoaded().Add(nullptr, [&] { heard += "data "; });
    Loading::LoadingComplete().Add(nullptr, [&] { heard += "complete "; });

    Scenes::FindFirst<StartScene>()->LoadGamePlay();
    Scenes::FindFirst<StartScene>()->LoadGamePlay();
    Drive("wait 5");

    EXPECT_EQ(heard, "data complete ");
}

TEST_F(BootTest, ASecondStartFindsTheSave) {
    Drive("tap objButtonStart");
    UserDataManager::UpdateUserAsset(RewardType::COIN, 55, SourceCurrency::DAILY);
    Drive(R"(restart 10
             until targets objButtonStart
             expect coins null
             tap objButtonStart
             until hotelScene M1H1
             expect coins 255)");
}

TEST_F(BootTest, ASavedTierThatTheContentLacksIsReadAsTheLast) {
    Drive("fixture passed=3");
    // Item 8 of the first hotel has four tiers: as if they had been more when the save was made.
    UserDataManager::SetUpgraded(8, 9);
    UserDataManager::SetUpgrading(8);
    UserDataManager::LocalSave();
    Drive(R"(restart
             until targets objButtonStart
             tap objButtonStart
             until loading false
             expect tiers.8 3
             expect upgrading []
             play
             bot human)");
}

TEST_F(BootTest, OnAFullDiskTheGamePlaysOnAndLeavesTheSaveWhole) {
    Drive("fixture passed=3");
    const auto bytes = [this](const char* name) {
        std::ifstream file(userFolder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string save = bytes("save.db"), copy = bytes("last-loaded.db");
    {
        const FullDisk full;
        Drive("play\nbot human\nuntil targets nextButton 10\nwait 1\ntap nextButton\nuntil loading false 10\nwait 2");
        EXPECT_GT(expectedErrors = session.Errors(), 0) << "the failed writes were reported";
        EXPECT_EQ(bytes("save.db"), save);
        EXPECT_EQ(bytes("last-loaded.db"), copy);
    }
    // The next write carries what is outstanding.
    Drive("restart\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading false\nexpect passed 4");
}

TEST_F(BootTest, TheScreenWaitsForSlowTasks) {
    Drive("tap objButtonStart\n until loading false");
    std::vector<Task> tasks;
    tasks.emplace_back([]() -> Task { co_await Seconds(5); });
    Loading::Instance()->Load("GamePlay", "M1H1", std::move(tasks));
    Drive("wait 5\n expect loading true\n until loading false 1");
}

TEST_F(BootTest, AMissingSceneEndsTheRunWithItsName) {
    Drive("tap objButtonStart\n until loading false");
    Loading::Instance()->LoadHotel(8, 0);
    EXPECT_THAT([&] { Drive("wait 1"); }, ThrowsMessage<ContentError>(HasSubstr("scenes/M9H1.json")));
}

}  // namespace
}  // namespace velmora
