#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/Read.h"
#include "tutorial/TutorialAction.h"

namespace velmora {

/// How the tutorial's content names an action class, and makes one from its parameters (null when it has none).
struct TutorialActionType {
    std::string_view name;
    std::shared_ptr<TutorialAction> (*make)(const ContentNode* parameters);
};

template <class T>
constexpr TutorialActionType ActionType(std::string_view name) {
    return {name, [](const ContentNode* parameters) -> std::shared_ptr<TutorialAction> {
                auto action = std::make_shared<T>();
                if (parameters) ReadValue(*parameters, *action);
                return action;
            }};
}

/// The four families, each listed beside its classes.
std::span<const TutorialActionType> HighlightActions();
std::span<const TutorialActionType> WaitActions();
std::span<const TutorialActionType> SetActions();
std::span<const TutorialActionType> ForceActions();

}  // namespace velmora
