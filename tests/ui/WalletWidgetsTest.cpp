/*
 * Checks the widgets that show what the player owns, and the currency that flies across the
 * screen. Give changes the user's data, and the widgets are expected to follow without being
 * called themselves. Pills, progress and flights all sit below the overlay object of
 * GlobalCurrency, so a test that counts its children must allow for what it has added there.
 */
#include "data/UserDataManager.h"
#include "data/tables/MissionSprite.h"
#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "ui/wallet/CurrencyElement.h"
#include "ui/wallet/DataUserProcess.h"

namespace velmora {
namespace {

using CurrencyType = GlobalCurrency::CurrencyType;

struct WalletWidgetsTest : GameTest {
    WalletWidgetsTest() { Drive("until targets objButtonStart\n tap objButtonStart\n until loading false"); }

    static SceneObject& Overlay() { return GlobalCurrency::Instance()->Object(); }
    static void Give(RewardType type, int amount) {
        UserDataManager::UpdateUserAsset(type, amount, SourceCurrency::DAILY);
    }
};

TEST_F(WalletWidgetsTest, APillFollowsItsOwnEntryWhileItIsShown) {
    SceneObject& pill = ObjectTemplate("kit/coin_pill").Instantiate(&Overlay());
    Text& coins = *pill.GetBelow<Text>();
    const Text& gems = *ObjectTemplate("kit/gem_pill").Instantiate(&Overlay()).GetBelow<Text>();

    Give(RewardType::COIN, 55);
    Give(RewardType::DIAMOND, 7);
    // The coins began at 200, so 55 more make 255, and the diamonds given afterwards leave this
    // text alone.
    EXPECT_EQ(coins.GetText(), "255");
    EXPECT_EQ(gems.GetText(), std::to_string(UserDataManager::GetGem()));

    pill.SetActive(false);
    Give(RewardType::COIN, 9'999'000);
    // A hidden pill is not updated. Showing it again brings in the amount, 255 + 9999000 =
    // 9999255, whose seven digits must still fit.
    EXPECT_EQ(coins.GetText(), "255");
    pill.SetActive(true);
    EXPECT_EQ(coins.GetText(), "9999255");
    EXPECT_FALSE(coins.Overflows());
}

TEST_F(WalletWidgetsTest, AProgressShowsTheAmountOverItsGoal) {
    SceneObject& object = SceneObject::Create("tokens", &Overlay());
    // The object stays inactive until the image and the type are set, so the component first
    // becomes active with both in place.
    object.SetActive(false);
    const Text& text = object.Add<Text>();
    auto& progress = object.Add<DataUserProcess>();
    const Image& bar = *(progress.imgProcess = &SceneObject::Create("bar", &object).Add<Image>());
    progress.userDataType = RewardType::TOKEN_DISCO;
    object.SetActive(true);

    Give(RewardType::TOKEN_DISCO, 3);
    EXPECT_EQ(text.GetText(), "3/10");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.3f);

    progress.SetGoal(8);
    Give(RewardType::COIN, 1);
    // Neither the new goal nor a coin redraws the text. The next token does, and then both changes
    // show: 4 of 8, half the bar.
    EXPECT_EQ(text.GetText(), "3/10");
    Give(RewardType::TOKEN_DISCO, 1);
    EXPECT_EQ(text.GetText(), "4/8");
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
}

TEST_F(WalletWidgetsTest, FlightsLandLingerAndAreUsedAgain) {
    const Ref<GlobalCurrency> currency = GlobalCurrency::Instance();
    const auto flying = [] { return Overlay().GetAllBelow<CurrencyElement>().size(); };
    // This flight is 5 long and moves at 15 a second, so it lands after a third of a second; at
    // 0.25 it has covered 3.75. The next one ends where it starts and has no way to go.
    currency->ShowCurrency(CurrencyType::COIN, {-1, -1}, {2, 3});
    currency->ShowCurrency(CurrencyType::COIN, {1, 1}, {1, 1});
    SceneObject& far = Overlay().Child(0);

    Drive("wait 0.25");
    EXPECT_EQ(flying(), 2u);
    EXPECT_NEAR(glm::distance(far.Find("systemCoin")->WorldPosition(), Vec2(-1, -1)), 15 * 0.25f, 0.01f);
    Drive("wait 0.2");
    // At 0.45 the far flight has landed but lingers at its goal, while the near one is already
    // gone.
    EXPECT_EQ(flying(), 1u);
    EXPECT_LT(glm::distance(far.Find("systemCoin")->WorldPosition(), Vec2(2, 3)), 0.05f);
    Drive("wait 0.25");
    EXPECT_EQ(flying(), 0u);

    currency->ShowCurrency(CurrencyType::DIAMOND, {0, -2}, {4, 3});
    currency->ShowCurrency(CurrencyType::COIN, {0, 0}, {4, 3});
    // There are still two children, so the new flights took over the finished ones. The first now
    // shows a diamond, hides its coin and starts from the new point, not from its old goal.
    EXPECT_EQ(Overlay().ChildCount(), 2u);
    EXPECT_FALSE(far.Find("systemCoin")->IsActive());
    EXPECT_TRUE(far.Find("systemDiamond")->IsActive());
    EXPECT_LT(glm::distance(far.Find("systemDiamond")->WorldPosition(), Vec2(0, -2)), 0.01f);
}

TEST_F(WalletWidgetsTest, EveryRewardHasAPictureOfItsOwn) {
    const auto rewards = Asset<RewardSprite>::Load("data/rewardSprites");
    std::vector<Sprite> seen;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RewardType>>([&](auto type) {
        const Sprite sprite = rewards->GetSpriteByType(type.value);
        // A kind missing from the table would borrow its first picture and be caught here as a
        // repeat.
        EXPECT_EQ(std::ranges::count(seen, sprite), 0) << type.name;
        seen.push_back(sprite);
    });
    // A kind that a table lacks borrows the table's first picture.
    const RewardSprite few{{rewards->data.at(3), rewards->data.at(5)}};
    EXPECT_EQ(few.GetSpriteByType(rewards->data.at(0).type), rewards->data.at(3).sprite);
    EXPECT_TRUE(Asset<MissionSprite>::Load("data/missionSprites")->smOrder);
}

}  // namespace
}  // namespace velmora
