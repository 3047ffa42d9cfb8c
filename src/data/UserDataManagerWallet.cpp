/*
 * Reads and changes currencies, boosters and buffs. Coins belong to the current region, while
 * gems, boosters and buffs are shared by all regions. `UpdateUserAsset` runs the whole sequence in
 * a fixed order, with the entry changed before listeners hear of it and the save last; the smaller
 * updates it calls touch memory only. Amounts are signed, and a negative one spends.
 */
#include <climits>

#include "data/FindBy.h"
#include "data/GameDataManager.h"
#include "data/UserDataEvents.h"
#include "data/UserDataManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/assets/Read.h"
#include "engine/core/Application.h"
#include "shell/clock/TimeManager.h"
#include "shell/utilities/FunctionHelper.h"

namespace velmora {
namespace {

int Saturated(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

void Add(int& entry, int amount) {
    // The sum is made in 64 bits, where it cannot overflow: 2147483647 plus 1 is stored as
    // 2147483647 and does not wrap to a negative.
    entry = Saturated(int64_t{entry} + amount);
}

/// The booster or buff of that type, made on first use.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, decltype(Entry::type) type) {
    Entry* entry = FindBy(entries, &Entry::type, type);
    // The reference leads into the list, so a later call that adds an entry can leave it dangling.
    return entry ? *entry : entries.emplace_back(Entry{.type = type});
}

void LogCurrency(std::string_view currency, int amount, SourceCurrency source) {
    // 50 coins are logged as "collect_coin" with 50, and -30 as "use_coin" with 30. An amount of 0
    // counts as use.
    const std::string name = fmt::format("{}_{}", amount > 0 ? "collect" : "use", currency);
    // Widened before `abs`, because the negation of `INT_MIN` does not fit an `int`.
    AppState<UserDataEvents>().onLogCurrencyEvent.Raise(name, EnumName(source), Saturated(std::abs(int64_t{amount})));
}

}  // namespace

int UserDataManager::GetCoin() {
    return CurrentRegion().coins;
}

int UserDataManager::GetGem() {
    return Data().asset.gem;
}

void UserDataManager::UpdateCoin(int value) {
    Add(CurrentRegion().coins, value);
}

void UserDataManager::UpdateGem(int value) {
    Add(Data().asset.gem, value);
}

Booster UserDataManager::GetBoosterData(BoosterType boosterType) {
    return EntryOf(Data().asset.boosters, boosterType);
}

Booster UserDataManager::PeekBoosterData(BoosterType boosterType) {
    const Booster* booster = FindBy(Data().asset.boosters, &Booster::type, boosterType);
    // The record made here is only returned, not stored.
    return booster ? *booster : Booster{.type = boosterType};
}

void UserDataManager::UpdateBoosterData(BoosterType boosterType, int value, int tokenValue) {
    Booster& booster = EntryOf(Data().asset.boosters, boosterType);
    Add(booster.tokens, tokenValue);
    Add(booster.count, value);
    // Tokens for two boosters give one now, and the rest stay until the next call for this type.
    if (booster.tokens >= Booster::kTokensPerBooster) {
        booster.tokens -= Booster::kTokensPerBooster;
        Add(booster.count, 1);
    }
}

void UserDataManager::UpdateBuffData(BuffType buffType, int64_t duration) {
    // Replaces the whole entry, so a buff that is still running starts anew and its remaining time
    // is not added.
    EntryOf(Data().asset.buffs, buffType) = {buffType, TimeManager::GetNow(), duration};
}

int UserDataManager::GetAmountDataAsset(RewardType type) {
    if (type == RewardType::COIN) return GetCoin();
    if (type == RewardType::DIAMOND) return GetGem();
    for (const BoosterRewards& kind : kBoosterRewards) {
        // Asking for a count can add a record to the save in memory; asking for tokens does not.
        if (type == kind.booster) return GetBoosterData(kind.type).count;
        if (type == kind.token) return PeekBoosterData(kind.type).tokens;
    }
    return 0;
}

bool UserDataManager::UpdateUserAsset(RewardType type, int amount, SourceCurrency sourceCurrency) {
    switch (type) {
        case RewardType::COIN:
            UpdateCoin(amount);
            LogCurrency("coin", amount, sourceCurrency);
            break;
        case RewardType::DIAMOND:
            UpdateGem(amount);
            LogCurrency("gem", amount, sourceCurrency);
            break;
        case RewardType::INFINITY_HEART:
            // Nothing is stored by this case itself. Handlers run before `LocalSave`, so what they
            // change in the user data is saved with it.
            AppState<UserDataEvents>().onInfiniteLives.Raise(amount);
            break;
        default:
            // A type that matches no kind changes nothing here, yet listeners are told and the
            // save is written.
            for (const BoosterRewards& kind : kBoosterRewards) {
                if (type == kind.booster) UpdateBoosterData(kind.type, amount, 0);
                if (type == kind.token) UpdateBoosterData(kind.type, 0, amount);
            }
    }
    // A listener that fails must not cost the player the save.
    Isolated([type] { GameDataManager::UpdateDataAsset(type); });
    // Follows the listeners, so that changes they make to the user data are stored too.
    const bool saved = LocalSave();
    if (saved) FunctionHelper::ShowDebug(fmt::format("Success update data : {} amount :{}", EnumName(type), amount));
    return saved;
}

}  // namespace velmora
