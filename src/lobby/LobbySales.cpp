#include "lobby/LobbySales.h"

#include "engine/core/Application.h"

namespace velmora {
namespace {

void Call(const std::function<void()>& what) {
    if (what) what();
}

bool Ask(const std::function<bool()>& what) {
    return what && what();
}

}  // namespace

void LobbySales::Init() {
    Call(AppState<LobbySales>().init);
}

void LobbySales::RefreshPack() {
    Call(AppState<LobbySales>().refreshPack);
}

void LobbySales::RefreshInApp() {
    Call(AppState<LobbySales>().refreshInApp);
}

void LobbySales::UpdateEachSecond() {
    Call(AppState<LobbySales>().updateEachSecond);
}

bool LobbySales::IsHaveWeekendSale() {
    return Ask(AppState<LobbySales>().isHaveWeekendSale);
}

bool LobbySales::IsAllowShowWeekendSale() {
    return Ask(AppState<LobbySales>().isAllowShowWeekendSale);
}

}  // namespace velmora
