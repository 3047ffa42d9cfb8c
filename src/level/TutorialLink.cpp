/*
 * Forwards both tutorial calls to the functions bound in the application state; an empty one
 * answers false or does nothing.
 */
#include "level/TutorialLink.h"

#include "engine/core/Application.h"

namespace velmora {

bool TutorialLink::IsHavingTut() {
    const auto& ask = AppState<TutorialLink>().isHavingTut;
    return ask && ask();
}

void TutorialLink::RequestTut(TutPositionShow showTutAt) {
    if (const auto& request = AppState<TutorialLink>().requestTut) request(showTutAt);
}

}  // namespace velmora
