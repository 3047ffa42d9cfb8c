#include <climits>

#include "data/UserDataEvents.h"
#include "data/UserDataManager.h"
#include "engine/assets/Read.h"
#include "engine/core/Application.h"
#include "shell/events/EventManager.h"

namespace velmora {
namespace {

int Saturated(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

void Add(int& entry, int amount) {
    entry = Saturated(int64_t{entry} + amount);
}

void LogCurrency(std::string_view currency, int amount, SourceCurrency source) {
    const std::string name = fmt::format("{}_{}", amount > 0 ? "collect" : "use", currency);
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
        default:
            throw std::logic_error(fmt::format("the wallet has no entry for {}", EnumName(type)));
    }
    // A listener that fails must not cost the player the save.
    Isolated([type] { AppState<EventManager>().UpdateData(type); });
    return LocalSave();
}

}  // namespace velmora
