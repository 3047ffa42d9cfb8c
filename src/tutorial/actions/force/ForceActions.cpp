#include <array>

#include "tutorial/actions/ActionType.h"

namespace velmora {
namespace {

constexpr std::array<TutorialActionType, 0> kTypes{};

}  // namespace

std::span<const TutorialActionType> ForceActions() {
    return kTypes;
}

}  // namespace velmora
