/*
 * Builds a save for a player part-way through the game and plays a session into the lobby with it.
 * Parse turns the words into a Fixture; StartOn starts a clean game, lets the Write functions fill
 * the user data, saves it and restarts, so that the game itself loads the result. WritePosition
 * has to come before WriteChests, which reads the levels back. After the restart the fixture goes
 * on as a player would, tapping the start button and closing popups until what was asked for is
 * left.
 */
#include "drive/Fixture.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"

#include <fmt/ranges.h>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "drive/Command.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "level/TutorialLink.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/daily/UI_DailyGift.h"
#include "platform/ParseNumber.h"
#include "platform/desktop/DesktopStore.h"
#include "screens/upgrades/PopupCatalog.h"
#include "shell/clock/TimeManager.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "tutorial/TutorialManager.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr const char* kRegion = "hotels/region1";
constexpr double kPatience = 60;
constexpr double kSettle = 0.6;
constexpr int kMostPopups = 8;

// The bounds are inclusive at both ends: passed=1000 is taken, passed=1001 is refused with the
// range in the message.
int Count(const std::string& key, const std::string& value, int most = 1'000'000'000) {
    const auto number = ParseNumber<int>(value);
    if (number && *number >= 0 && *number <= most) return *number;
    throw CommandError(fmt::format("expected {} from 0 to {}, found {}", key, most, value));
}

// Gives the position of the value in the list, so the order of the names carries meaning: Parse
// compares it with 1 for due, and casts it to Tiers, whose enumerators stand in the same order as
// base, expected and max.
int Choice(const std::string& key, const std::string& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    throw CommandError(fmt::format("expected {} to be {}, found {}", key, fmt::join(names, " or "), value));
}

/// The hotels before the fixture's are played as far as it takes to open the next.
void WritePosition(const Fixture& fixture) {
    const auto region = Asset<MyHotelRegionData>::Load(kRegion);
    for (int index = 0; index <= fixture.hotel; ++index) {
        // The fixture and SetCurrentLocation count hotels from 0, the region's data and
        // UnlockHotel from 1.
        const MyHotelData* hotel = region->GetMyHotelData(index + 1);
        // A hotel missing from the region's data takes the target of a default MyHotelData.
        const int target = (hotel ? *hotel : MyHotelData{}).amountLevelToPass;
        UserDataManager::UnlockHotel(index + 1);
        UserDataManager::SetCurrentLocation(0, index);
        // With hotel=2 and passed=5, the hotels at 0 and 1 get their targets and the one at 2 gets
        // 5.
        UserDataManager::SetCurrentLevel(index == fixture.hotel ? fixture.passed : target);
        // Reaching the target opens the next hotel at once. With unlock=due it stays closed, which
        // leaves the lobby an unlock to offer.
        if (index == fixture.hotel && fixture.passed >= target && !fixture.unlockDue)
            UserDataManager::UnlockHotel(index + 2);
    }
}

/// The chests up to the levels passed count as opened, but for the one left due.
void WriteChests(const Fixture& fixture) {
    for (int index = 0; index <= fixture.hotel; ++index) {
        // A hotel that stands in for one not yet built plays on the first hotel's content.
        const std::string own = fmt::format("hotels/{}/info", index + 1);
        const auto info = Asset<HotelInfo>::Load(Content::Exists(own) ? own : "hotels/1/info");
        UserDataManager::SetCurrentLocation(0, index);
        // Reads back what WritePosition set, which for an earlier hotel is its target.
        const int passed = UserDataManager::GetCurrentLevelOfHotel(index + 1);
        for (const ChapterChest& chest : info->data.chests) {
            // With passed=10 and chest=due, the chests up to level 9 are marked and one at level
            // 10 is left. In the earlier hotels none is left.
            const bool due = fixture.chestDue && index == fixture.hotel && chest.level == passed;
            if (chest.level <= passed && !due) PlayerPrefs::SetInt(ChapterChestController::GetKeyLevel(chest.level), 1);
        }
    }
    PlayerPrefs::SetFloat(ChapterChestController::keyBarValue, 0);
}

void WriteWallet(const Fixture& fixture) {
    // The updates take a difference: going from 200 coins to 500 adds 300, and going to 0 takes
    // 200 away.
    if (fixture.coins) UserDataManager::UpdateCoin(*fixture.coins - UserDataManager::GetCoin());
    if (fixture.gems) UserDataManager::UpdateGem(*fixture.gems - UserDataManager::GetGem());
    if (fixture.lives) {
        UserDataManager::SetUserAssetCurrentLives(*fixture.lives);
        // The recovery time starts over together with the new count of lives.
        UserDataManager::SetUserAssetRecoveryLivesStartTime(TimeManager::GetNow().Ticks());
    }
}

void SetTier(int item, int tier) {
    UserDataManager::GetItemTier(item);  // Makes its record.
    UserDataManager::SetUpgraded(item, tier);
}

void WriteTiers(const Fixture& fixture) {
    if (fixture.tiers == Fixture::Tiers::Base) return;
    const auto info = Asset<HotelInfo>::Load(fmt::format("hotels/{}/info", fixture.hotel + 1));
    const HotelData& hotel = info->data;
    if (fixture.tiers == Fixture::Tiers::Max) {
        for (const ItemData& item : hotel.items) {
            // Tiers count from 0, so an item with five upgrade entries gets tier 4.
            if (!item.isHideAtShop) SetTier(item.id, static_cast<int>(item.upgradeInfo.size()) - 1);
        }
        return;
    }
    // Levels are indexed from 0, so passed=5 picks the sixth, the next to play. Past the last
    // level, the last one is used.
    const LevelData& level = hotel.levels[std::min<size_t>(fixture.passed, hotel.levels.size() - 1)];
    for (const auto* list : {&level.listLevelItem, &level.listLevelMachine}) {
        for (const LevelOrderDataExpected& expected : *list) SetTier(expected.idItem, expected.levelExpect);
    }
}

// Turns a wait that runs out into a failed command, whose message names what was missing.
void Await(Session& session, std::string_view what, const std::function<bool()>& condition) {
    if (!session.WaitUntil(condition, kPatience)) throw CommandError(fmt::format("{} never came", what));
}

// Tap throws at once when the button cannot be reached, hence the wait for it among the touch
// targets first. The hotel counts as entered when GameDataManager exists and the loading screen
// has gone.
void EnterHotel(Session& session) {
    Await(session, "the start button", [] {
        return std::ranges::any_of(TouchMap().Targets(), [](const TapTarget& target) {
            return PathEndsWith(target.object->Path(), "objButtonStart");
        });
    });
    Hand(session).Tap("objButtonStart");
    Await(session, "the hotel", [] { return GameDataManager::Instance() && !Loading::Instance()->IsShowing(); });
}

/// The once packs count as offered today at the level passed, which keeps them away for ten levels, and the
/// count-down packs that follow the level as bought, which also keeps away the hot deals that wait for them.
void PutSalesAway(int passed) {
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_SMALL_WINNER_SHOWED, PopUpSaleManager::kOncePerDay);
    PlayerPrefs::SetInt(PopUpSaleManager::KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET, passed);
    for (const auto& pack : PopUpSaleManager::Packs()) {
        if (pack->popUpType != SpecialPopUpType::COUNT_DOWN || pack->showCondition != ShowCondition::SHOW_AFTER_LEVEL) {
            continue;
        }
        // The key is itself a pattern that takes the pack's id; fmt::runtime lets it serve as one
        // without a check at compile time.
        PlayerPrefs::SetInt(fmt::format(fmt::runtime(PopUpSaleManager::KEY_SAVE_SPECIAL_PACK_BOUGHT), pack->id), 1);
    }
}

/// Whatever the lobby still offers at the first visit is put away, but for a hotel's unlock or a sale pack that is
/// due.
void DismissPopups(Session& session, bool unlockDue, bool saleDue) {
    const auto layers = UICanvasController::Instance();
    if (!layers) return;
    // Closing one popup can let the next come up, so this goes in rounds. After kMostPopups of
    // them it returns without an error, even with something still open.
    for (int round = 0; round < kMostPopups; ++round) {
        // A tutorial that the lobby has begun is due, with whatever it has opened.
        if (TutorialLink::IsHavingTut()) return;
        std::vector<AbsUICanvas*> open = layers->OpenLayers();
        // What remains in the list is what will be closed: the main menu stays, as does a popup
        // that is due.
        std::erase_if(open, [unlockDue, saleDue](const AbsUICanvas* layer) {
            return layer->layerKey == UICanvasKey::CANVAS_MAIN_MENU ||
                   (unlockDue && layer->layerKey == UICanvasKey::UNLOCK_NEW_HOTEL_POPUP) ||
                   (saleDue && layer->layerKey == UICanvasKey::POPUP_SALE);
        });
        const bool waiting = (unlockDue && layers->GetLayer(UICanvasKey::UNLOCK_NEW_HOTEL_POPUP)) ||
                             (saleDue && layers->GetLayer(UICanvasKey::POPUP_SALE));
        // An empty list is not enough to stop: with a layer still queued, the round closes nothing
        // and just waits. Once a due popup is there, the queue no longer matters.
        if (open.empty() && (waiting || !layers->IsHaveLayerAtQueue())) return;
        for (AbsUICanvas* layer : open) layer->Close();
        session.Wait(kSettle);
    }
}

}  // namespace

void EraseSave(const std::filesystem::path& userFolder) {
    for (const auto& file : std::filesystem::directory_iterator(userFolder)) {
        // The prefix also takes in files whose names go on after save.db.
        if (file.path().filename().string().starts_with("save.db")) remove(file.path());
    }
    // A fresh player has no purchase waiting in the store.
    std::filesystem::remove(userFolder / DesktopStore::kFileName);
}

Fixture Fixture::Parse(const Arguments& arguments) {
    Fixture fixture;
    for (size_t index = 0; index < arguments.Count(); ++index) {
        const std::string& word = arguments.Word(index);
        // Only the first equals sign splits the word, so a value may hold others. A key given
        // twice keeps its last value.
        const size_t equals = word.find('=');
        if (equals == std::string::npos) throw CommandError("expected KEY=VALUE, found " + word);
        const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
        if (key == "hotel") {
            fixture.hotel = Count(key, value, Region::kHotels - 1);
        } else if (key == "passed") {
            fixture.passed = Count(key, value, 1000);
        } else if (key == "coins") {
            fixture.coins = Count(key, value);
        } else if (key == "gems") {
            fixture.gems = Count(key, value);
        } else if (key == "lives") {
            fixture.lives = Count(key, value, Live{}.life);
        } else if (key == "chest") {
            fixture.chestDue = Choice(key, value, {"opened", "due"}) == 1;
        } else if (key == "unlock") {
            fixture.unlockDue = Choice(key, value, {"done", "due"}) == 1;
        } else if (key == "gift") {
            fixture.giftDue = Choice(key, value, {"taken", "due"}) == 1;
        } else if (key == "sale") {
            fixture.saleDue = Choice(key, value, {"none", "due"}) == 1;
        } else if (key == "tutorials") {
            fixture.tutorialsDue = Choice(key, value, {"done", "due"}) == 1;
        } else if (key == "tiers") {
            fixture.tiers = static_cast<Tiers>(Choice(key, value, {"base", "expected", "max"}));
        } else {
            throw CommandError("unknown key: " + key);
        }
    }
    // Scenes are numbered from 1: hotel=2 needs scenes/M1H3.
    if (!Content::Exists(fmt::format("scenes/M1H{}", fixture.hotel + 1))) {
        throw CommandError(fmt::format("hotel {} has no scene", fixture.hotel));
    }
    return fixture;
}

void Fixture::StartOn(Session& session) const {
    // The old session has to end before its files are erased, and a new one has to run before the
    // user data can be written.
    session.Quit();
    EraseSave(session.options.userFolder);
    session.Start();
    UserDataManager::FirstCheck();
    WritePosition(*this);
    WriteChests(*this);
    WriteWallet(*this);
    WriteTiers(*this);
    if (!giftDue) PlayerPrefsX::SetBool(UI_DailyGift::KEY_DAILY_RECEIVED_GIFT_TODAY, true);
    if (!saleDue) {
        PutSalesAway(passed);
        PlayerPrefsX::SetBool(UI_WeekendSale::KEY_SHOWED, true);
    }
    if (!tutorialsDue) {
        MarkTutorialsDone();
    } else if (!chestDue) {
        // The chest of the level counts as opened, and so the tutorials that come with it as seen.
        MarkChestTutorialsDone(hotel, passed);
    }
    // The restart is meant to load what was written here, so a failed write ends the command
    // instead of playing on with other data.
    if (!UserDataManager::LocalSave()) throw CommandError("the save could not be written");

    session.Restart();
    // The player has been reminded of the catalogue in this run already.
    PopupCatalog::counterShowTime() = 1;
    EnterHotel(session);
    // With a chest due the fixture ends at its popup. Nothing is dismissed, and the steps for a
    // due gift or unlock are not reached.
    if (chestDue) {
        Await(session, "the chest", [] {
            const auto layers = UICanvasController::Instance()->OpenLayers();
            return std::ranges::any_of(
                layers, [](const AbsUICanvas* layer) { return layer->layerKey == UICanvasKey::POPUP_OPENREWARD; });
        });
        return;
    }
    // Holds off the dismissing until the lobby has brought its chests up to date.
    Await(session, "the chest bar", [] { return UI_Lobby::Instance() && UI_Lobby::Instance()->Chests().isUpdated; });
    DismissPopups(session, unlockDue, saleDue);
    // A gift that is due was offered and put away untaken, and is offered again, alone.
    if (giftDue && !UI_DailyGift::IsReceivedGiftToday()) {
        UICanvasController::Instance()->ShowLayer(UICanvasKey::DAILY);
        session.Wait(kSettle);
    }
    // DismissPopups leaves this popup alone, so it is missing here when the lobby did not offer
    // it, as with passed below the target.
    if (unlockDue && !UICanvasController::Instance()->GetLayer(UICanvasKey::UNLOCK_NEW_HOTEL_POPUP)) {
        throw CommandError("no hotel's unlock is due: pass its target in a hotel that has a next");
    }
}

void AddFixtureCommand(Commands& commands) {
    commands["fixture"] = [](Session& session, const Arguments& arguments, Json&) {
        // Parse finishes before StartOn quits the session, so a mistyped word leaves the running
        // game and its save as they were.
        Fixture::Parse(arguments).StartOn(session);
    };
}

}  // namespace velmora
