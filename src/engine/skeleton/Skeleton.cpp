/*
 * Starts and swaps animations by name and moves their clocks each frame. A name is looked up in
 * the rig, and what is found goes to a numbered track, which hands back a shared entry to watch.
 * Changes to the tracks set `poseStale`, which tells the pose code to work the pose out again when
 * next asked. The tracks hold plain pointers into the rig's animations, so they must be cleared
 * before the rig is let go.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Time.h"

namespace velmora {

void Skeleton::Check(const ContentNode& at) const {
    if (!rig) {
        if (!animation.empty() || skin != Rig::kDefault) at.Fail("expected a rig for the skin or animation");
        return;
    }
    RequireByName(rig->skins, skin, "skin", at);
    if (!animation.empty()) RequireByName(rig->animations, animation, "animation", at);
}

void Skeleton::OnCreate() {
    if (!rig) return;
    SetSkin(skin);
    // A parent's hook, which runs first, may have chosen already.
    if (!animation.empty() && !Current(0)) SetAnimation(0, animation, loop);
}

void Skeleton::SetRig(Asset<Rig> value) {
    SetToSetupPose();
    rig = std::move(value);
    skin = Rig::kDefault;
    skinIndex = 0;
    animation.clear();
}

void Skeleton::SetSkin(std::string_view name) {
    const auto index = rig ? IndexByName(rig->skins, name) : std::nullopt;
    if (!index) return Log::Error("{} has no skin \"{}\"", Object().Path(), name);
    // The skin only decides which attachment a slot gets, and that is looked up on each use, so
    // the pose does not go stale.
    skinIndex = *index;
    skin = rig->skins[skinIndex].name;
}

const RigAnimation* Skeleton::FindAnimation(std::string_view name) const {
    const auto index = rig ? IndexByName(rig->animations, name) : std::nullopt;
    return index ? &rig->animations[*index] : nullptr;
}

const RigAnimation* Skeleton::RequireAnimation(std::string_view name) const {
    const RigAnimation* found = FindAnimation(name);
    if (!found) Log::Error("{} has no animation \"{}\"", Object().Path(), name);
    return found;
}

float Skeleton::Duration(std::string_view name) const {
    const RigAnimation* found = FindAnimation(name);
    return found ? found->length : 0;
}

Track& Skeleton::Edit(size_t track) {
    poseStale = true;
    // Growing may move the tracks in memory, so the returned reference holds only until a later
    // call grows the vector again.
    if (track >= tracks.size()) tracks.resize(track + 1);
    return tracks[track];
}

/// The very first animation has nothing to take over from.
float Skeleton::MixOn(size_t track) const {
    // Only this track and those below it count: if track 1 alone plays, a start on track 0 mixes
    // over 0 seconds, but one on track 2 over the rig's mix.
    const size_t count = std::min(track + 1, tracks.size());
    return std::ranges::all_of(std::span(tracks).first(count), &Track::IsEmpty) ? 0 : rig->mix;
}

TrackEntryPtr Skeleton::SetAnimation(size_t track, std::string_view name, bool looped) {
    const RigAnimation* found = RequireAnimation(name);
    return found ? Edit(track).Set(found, looped, MixOn(track)) : nullptr;
}

TrackEntryPtr Skeleton::QueueAnimation(size_t track, std::string_view name, bool looped) {
    const RigAnimation* found = RequireAnimation(name);
    return found ? Edit(track).Queue(found, looped, MixOn(track)) : nullptr;
}

TrackEntryPtr Skeleton::SetEmptyAnimation(size_t track, float mix) {
    return Edit(track).Set(nullptr, false, mix);
}

void Skeleton::SetToSetupPose() {
    for (Track& track : tracks) track.Clear();
    poseStale = true;
}

void Skeleton::OnFrame() {
    if (speed > 0) Advance(Time::Delta() * speed);
}

void Skeleton::Advance(float seconds) {
    // Handlers run once all tracks have moved, so that what they start begins at its beginning.
    std::vector<std::pair<TrackEntryPtr, bool>> ended;
    for (Track& track : tracks) {
        if (track.IsAtRest()) continue;
        poseStale = true;
        // An entry that gave way to a queued one is already dropped here, yet has earned its
        // completion. The flag tells it from one that a handler drops below: if tracks 0 and 1 end
        // together and the handler for 0 replaces what is on 1, the old entry on 1 stays silent.
        if (TrackEntryPtr entry = track.Advance(seconds)) ended.emplace_back(entry, entry->IsDropped());
    }
    for (const auto& [entry, handedOver] : ended) {
        if (IsGone()) return;
        if (entry->IsDropped() && !handedOver) continue;
        entry->completed.Raise();
        if (!IsGone()) completed.Raise(*entry);
    }
}

}  // namespace velmora
