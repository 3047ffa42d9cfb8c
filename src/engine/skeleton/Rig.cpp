/*
 * Answers what a skin shows in a slot, and fills a pose with the rig's setup state.
 */
#include "engine/skeleton/Rig.h"

namespace velmora {

Sprite Rig::Attachment(size_t skin, size_t slot, std::string_view name) const {
    const auto& attachments = skins[skin].slots[slot];
    if (const auto found = attachments.find(name); found != attachments.end()) return found->second;
    // Skin 0 is the default one, so the fallback goes one step and ends there.
    return skin == 0 ? Sprite() : Attachment(0, slot, name);
}

void Rig::ResetToSetup(Pose& pose) const {
    pose.bones.assign(bones.size(), {});
    pose.slots.clear();
    for (const Slot& slot : slots) pose.slots.push_back({slot.show, slot.color});
}

}  // namespace velmora
