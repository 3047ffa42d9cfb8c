/*
 * Turns a content node into a tutorial action by searching the four family tables in turn for the
 * name it gives; the first match builds the action.
 */
#include <array>

#include "engine/assets/ContentNode.h"
#include "tutorial/actions/ActionType.h"

namespace velmora {

void ReadValue(const ContentNode& node, std::shared_ptr<TutorialAction>& action) {
    const bool hasParameters = !node.IsString();
    if (hasParameters && node.Fields().size() != 1) node.Fail("expected one action name with its parameters");
    // A bare string is an action without parameters: its maker gets null and the fields keep their
    // defaults.
    const auto [name, parameters] =
        hasParameters ? node.Fields().front() : std::pair(std::string_view(node.String()), node);

    // Needed only for the error, to list the names that would have been accepted.
    std::vector<std::string_view> known;
    for (const auto family : {HighlightActions(), WaitActions(), SetActions(), ForceActions()}) {
        for (const TutorialActionType& type : family) {
            if (type.name == name) {
                action = type.make(hasParameters ? &parameters : nullptr);
                return;
            }
            known.push_back(type.name);
        }
    }
    FailUnknown(node, "tutorial action", name, known);
}

}  // namespace velmora
