/*
 * Turns clips into bound tracks once, in Check, and then only looks up values and writes them to
 * the objects found there. Play and Sample choose a clip and show a pose at once, OnFrame moves
 * the time on, and OnEnable decides whether to carry on or start the default clip. The pointer
 * `playing` refers to an entry of `bound`, whose entries stay in place once made.
 */
#include "engine/widgets/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace velmora {

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = triggers.find(trigger);
    Play(found == triggers.end() ? trigger : found->second);
}

const AnimationClip* Animator::TriggeredClip(std::string_view trigger) const {
    if (!clips.table) return nullptr;
    const auto alias = triggers.find(trigger);
    const auto found = clips.table->find(alias == triggers.end() ? std::string(trigger) : alias->second);
    return found == clips.table->end() ? nullptr : &found->second;
}

void Animator::Play(std::string_view clip) {
    playing = &Named(clip);
    time = 0;
    // Remembering the activation keeps OnEnable from replacing this choice with the default clip,
    // even if Play came before the animator was live.
    chosenIn = Object().Activation();
    if (IsLive()) Show(*playing, 0);
}

void Animator::Sample(std::string_view clip, float share) {
    const BoundClip& sampled = Named(clip);
    // With nothing playing, OnFrame leaves the sampled pose alone.
    playing = nullptr;
    chosenIn = Object().Activation();
    Show(sampled, share * sampled.clip->length);
}

void Animator::Check(const ContentNode& at) {
    if (!clips.table) at.Fail("expected a field \"clips\"");
    const auto require = [&](const std::string& name) {
        if (!name.empty() && !clips.table->contains(name)) at.Fail(fmt::format("there is no clip \"{}\"", name));
    };
    require(defaultClip);
    for (const auto& [trigger, clip] : triggers) require(clip);

    for (const auto& [name, clip] : *clips.table) {
        require(clip.next);
        // The key and the name are views of the strings in the clip table, so the table must stay
        // as it is while `bound` is in use.
        BoundClip& entry = bound[name] = {name, &clip, {}};
        for (const auto& [path, keys] : clip.tracks) entry.tracks.push_back(Bind(path, keys, at));
    }
}

void Animator::OnEnable() {
    // The component was switched off and on within one activation: a running clip goes on from its
    // time, and a sampled pose stays.
    if (chosenIn == Object().Activation()) {
        if (playing) Show(*playing, time);
    } else if (defaultClip.empty()) {
        playing = nullptr;
    } else {
        Play(defaultClip);
    }
}

void Animator::OnFrame() {
    // Sixty frames of 1/60 s must make a second despite rounding.
    constexpr float kSlack = 1e-4f;
    if (!playing) return;

    const BoundClip& current = *playing;
    const AnimationClip& clip = *current.clip;
    time += speed * (ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
    // Carries the surplus into the next round: 2.3 s in a clip of 2 s becomes 0.3 s.
    if (clip.loop) time = std::fmod(time, clip.length);
    if (clip.loop || time < clip.length - kSlack) return Show(current, time);

    // Cleared before the last pose is shown, so that a clip chosen while the pose is applied can
    // be told apart below and is not replaced by `next`.
    playing = nullptr;
    Show(current, clip.length);
    if (!playing && !clip.next.empty() && Object().IsActive()) Play(clip.next);
    // Raised after the following clip has started, so a listener that calls Play has the last
    // word.
    clipEnded.Raise(current.name);
}

Animator::BoundTrack Animator::Bind(const std::string& path, const AnimationTrack& keys, const ContentNode& at) const {
    SceneObject* object = path == "." ? &Object() : Object().Find(path);
    if (!object) at.Fail(fmt::format("there is no object \"{}\" below to animate", path));

    // Taken while content is checked, before any clip has moved the object; offsets are added to
    // this place.
    BoundTrack track{&keys, object, object->AnchoredPosition(), object->Get<CanvasGroup>(), {}, {}};
    // Alpha goes to the group if there is one, so a drawable is needed only for colour or for
    // alpha without a group.
    if (keys.color || (keys.alpha && !track.group)) track.drawable = TargetOn<Drawable>(*object, at);
    if (keys.sprite || keys.fillAmount) track.image = TargetOn<Image>(*object, at);
    return track;
}

const Animator::BoundClip& Animator::Named(std::string_view clip) const {
    const auto found = bound.find(clip);
    if (found == bound.end()) throw ContentError(fmt::format("{}: there is no clip \"{}\"", Object().Path(), clip));
    return found->second;
}

void Animator::Show(const BoundClip& clip, float time) {
    for (const BoundTrack& track : clip.tracks) track.Show(time);
}

void Animator::BoundTrack::Show(float time) const {
    if (!object) return;
    if (keys->position) object->SetAnchoredPosition(keys->position.At(time));
    // Comes after the position and so wins when a track has both.
    if (keys->offset) object->SetAnchoredPosition(rest + keys->offset.At(time));
    if (keys->scale) object->SetScale(keys->scale.At(time));
    if (keys->rotation) object->SetRotation(keys->rotation.At(time));
    if (keys->color) drawable->color = keys->color.At(time);
    // Follows the colour, whose own alpha it would otherwise lose to on a drawable.
    if (keys->alpha) (group ? group->alpha : drawable->color.a) = std::clamp(keys->alpha.At(time), 0.0f, 1.0f);
    if (keys->sprite) image->sprite = keys->sprite.At(time);
    if (keys->fillAmount) image->fillAmount = std::clamp(keys->fillAmount.At(time), 0.0f, 1.0f);
    if (keys->active && keys->active.At(time) != object->IsActiveSelf()) object->SetActive(!object->IsActiveSelf());
}

}  // namespace velmora
