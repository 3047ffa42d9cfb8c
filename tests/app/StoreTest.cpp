#include <fstream>

#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "game_support/GameTest.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopStore.h"
#include "services/store/InAppPurchaseController.h"
#include "services/store/ProductGrants.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/ShopDoor.h"

namespace velmora {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const std::string& Gems110() {
    return ProductDefine::GEM_2.productId;
}

/// The store in a real game, whose grants give 110 diamonds for the 110-diamond product and count how often.
class StoreTest : public GameTest {
public:
    /// The lobby brings the store up by itself; offline, it leaves that to `StartStore`.
    StoreTest() { Drive("service store offline\nfixture gems=0\nservice store buy"); }

    /// What a start does: sets the grant, then brings up the store.
    void StartStore() {
        ProductGrants::Set(Gems110(), [this](const std::string&) {
            ++grants;
            UserDataManager::UpdateUserAsset(RewardType::DIAMOND, 110, SourceCurrency::SHOP);
        });
        Controller().InitializePurchasing(ProductDefine::arr, {},
                                          [this](const std::string& id) { restored.push_back(id); });
        Drive("wait 1");
    }

    /// The store answers as `script` says once the game is up again.
    void Restart(std::string_view script = "buy") {
        grants = 0;
        Drive(
            "service store offline\nrestart\nuntil targets objButtonStart\ntap objButtonStart\nuntil loading "
            "false\nwait 1");
        Drive(fmt::format("service store {}", script));
    }

    static InAppPurchaseController& Controller() { return *InAppPurchaseController::Find(); }
    static DesktopStore& Store() { return dynamic_cast<DesktopStore&>(AppService<StoreService>()); }

    void Buy(const std::string& id) {
        Controller().BuyProductID(id, [this](const std::string& bought) { answered.push_back(bought); });
        Drive("wait 1");
    }

    int grants = 0;
    std::vector<std::string> answered, restored;
};

TEST_F(StoreTest, APaidPurchaseIsGrantedOnceSavedAndThenFinished) {
    EXPECT_FALSE(ShopDoor::IsStoreReady());
    StartStore();
    ASSERT_TRUE(ShopDoor::IsStoreReady());
    EXPECT_EQ(Controller().GetPrice(Gems110()), "$4.99");
    EXPECT_EQ(Controller().GetAllProducts()->size(), 26u);

    Drive("events");
    Buy(Gems110());
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(UserDataManager::GetGem(), 110);
    EXPECT_THAT(answered, testing::ElementsAre(Gems110()));
    EXPECT_TRUE(Store().PendingPurchases().empty());
    // Its revenue reaches attribution in dollars, under the store's transaction.
    std::ifstream attribution(userFolder.Path() / DesktopAttribution::kFileName);
    const std::string noted{std::istreambuf_iterator<char>(attribution), {}};
    EXPECT_THAT(noted, testing::HasSubstr(R"("kind":"purchase_revenue","revenue":4.99)"));
    EXPECT_THAT(noted, testing::HasSubstr(R"("currency":"USD","transactionId":"TEST-000001")"));

    // Nothing comes again at the next start, and the wallet kept what it was given.
    Restart();
    StartStore();
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(UserDataManager::GetGem(), 110);
}

TEST_F(StoreTest, ACancelledOrDeclinedOrOfflinePurchaseGrantsNothing) {
    StartStore();
    for (const char* script : {"cancel", "fail", "offline"}) {
        SCOPED_TRACE(script);
        Drive(fmt::format("service store {}", script));
        Buy(Gems110());
        EXPECT_EQ(grants, 0);
        EXPECT_TRUE(answered.empty());
        EXPECT_TRUE(Store().PendingPurchases().empty());
        Drive("until layers POPUP 2\nwait 1\ntap btnClose\nuntil layers !POPUP 2");
    }

    // Offline from the start, the store never becomes ready.
    Restart("offline");
    StartStore();
    EXPECT_FALSE(Controller().IsInitialized());
    EXPECT_FALSE(ShopDoor::IsStoreReady());
}

TEST_F(StoreTest, ADeferredPurchaseIsGrantedByItsProductAtTheNextStart) {
    StartStore();
    Drive("service store defer");
    Buy(Gems110());
    EXPECT_EQ(grants, 0);
    ASSERT_EQ(Store().PendingPurchases().size(), 1u);

    Drive("service store buy");
    Restart();
    StartStore();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(UserDataManager::GetGem(), 110);
    // No request in this run: the restore callback learns what came.
    EXPECT_THAT(restored, testing::ElementsAre(Gems110()));
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(StoreTest, AKillBetweenTheSavedGrantAndTheFinishDoesNotGrantTwice) {
    StartStore();
    Drive("service store defer");
    Buy(Gems110());
    const StorePurchase paid = Store().PendingPurchases().at(0);
    // As if the last run had granted and saved it, and was killed before telling the store.
    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, 110, SourceCurrency::SHOP);
    PlayerPrefs::SetInt(InAppPurchaseController::GrantedKey(paid.transactionId), 1);
    // And an earlier purchase, which the store had forgotten before that run was killed, still before its answer.
    const std::string forgotten = InAppPurchaseController::GrantedKey("TEST-000000");
    PlayerPrefs::SetInt(forgotten, 1);

    Restart();
    StartStore();
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(UserDataManager::GetGem(), 110);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(InAppPurchaseController::GrantedKey(paid.transactionId)));
    EXPECT_FALSE(PlayerPrefs::HasKey(forgotten));
}

TEST_F(StoreTest, APurchaseThatTheStoreKeepsAfterItsFinishIsNotGrantedAgain) {
    StartStore();
    Drive("service store defer");
    Buy(Gems110());
    const std::string granted = InAppPurchaseController::GrantedKey(Store().PendingPurchases().at(0).transactionId);
    // The store can no longer write down what it has forgotten, so it keeps every purchase it is asked to finish.
    const std::filesystem::path blocked = userFolder.Path() / (std::string(DesktopStore::kFileName) + ".new");
    std::filesystem::create_directory(blocked);

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Restart();
        StartStore();
        ++expectedErrors;
        EXPECT_EQ(grants, start == 1 ? 1 : 0);
        EXPECT_EQ(UserDataManager::GetGem(), 110);
        EXPECT_EQ(Store().PendingPurchases().size(), 1u);
        EXPECT_TRUE(PlayerPrefs::HasKey(granted));
    }

    // Once the store forgets it, the mark goes too.
    std::filesystem::remove(blocked);
    Restart();
    StartStore();
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(UserDataManager::GetGem(), 110);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey(granted));
}

TEST_F(StoreTest, ADamagedFileOfPurchasesIsSetAsideNotWrittenOver) {
    StartStore();
    Drive("service store defer");
    Buy(Gems110());
    const std::filesystem::path file = userFolder.Path() / DesktopStore::kFileName;
    std::string kept = ReadBytes(file);
    kept.resize(kept.size() / 2);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kept;

    Restart();
    StartStore();
    EXPECT_EQ(grants, 0);
    Buy(Gems110());
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(ReadBytes(std::filesystem::path(file) += ".unreadable-1"), kept);
}

TEST_F(StoreTest, APurchaseThatNoPackSellsWaitsUntilOneDoes) {
    StartStore();
    const std::string& unsold = ProductDefine::PRICE_72.productId;
    Drive("service store defer");
    Buy(unsold);
    Restart();
    StartStore();
    EXPECT_EQ(Store().PendingPurchases().size(), 1u);

    Restart();
    int given = 0;
    ProductGrants::Set(unsold, [&](const std::string&) { ++given; });
    StartStore();
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(StoreTest, AFixtureStartsWithNoPurchaseWaiting) {
    StartStore();
    Drive("service store defer");
    Buy(Gems110());
    Drive("fixture");
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(StoreTest, TheMessageThatTheShopIsClosedIsInThePlayersLanguage) {
    LanguageManager::Instance()->ChangeLanguage(Language::French);
    Drive("wait 0.5");
    ShopDoor::Open();
    Drive("until texts \"Oups !\" 3\nexpect texts \"La boutique n'est pas disponible pour le moment !\"");
}

TEST_F(StoreTest, TheSheetSaysNoMoneyIsChargedAndBuysOrCancels) {
    StartStore();
    Drive("service store sheet");
    Controller().BuyProductID(Gems110(), {});
    Drive("wait 1\nlook");
    Drive("tap btnCancel\nuntil layers POPUP 2\nwait 1");
    EXPECT_EQ(grants, 0);
    Drive("tap btnClose\nuntil layers !POPUP 2");
    Controller().BuyProductID(Gems110(), {});
    Drive("wait 1\ntap btnBuy\nwait 1");
    EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace velmora
