/*
 * Emits particles lazily and works out each one's state afresh whenever it is drawn. `Play` and
 * `Stop` only set the time span of the run; `Draw` drops expired particles, makes those born since
 * the last call, then draws the rest. A particle stores just its birth, seed and emitter
 * transform, and everything else is rolled again from the seed on each frame.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/View.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace velmora {
namespace {

struct ParticleSeeds {
    Random random;
};

// With three keys, a share of 0.75 falls at 1.5, halfway between the second and third. At a share
// of 1 the index is already the last, hence the limit on its neighbour.
template <class T>
T Along(const std::vector<T>& keys, float share, T none) {
    if (keys.empty()) return none;
    const float at = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(at);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - static_cast<float>(index));
}

template <class T>
T AnyOf(const std::vector<T>& choices, Random& random) {
    return choices.empty() ? T() : choices[random.Next() % choices.size()];
}

// Distance covered in closed form, so no per-frame steps add up. With drag, velocity decays
// towards `terminal`: starting at 100 with a drag of 2 and no pull, the particle never gets beyond
// 50. Very small drag takes the plain formula, which avoids dividing by nearly zero.
Vec2 Flight(Vec2 velocity, Vec2 pull, float drag, float seconds) {
    if (drag < 0.01f) return (velocity + pull * seconds / 2.0f) * seconds;
    const Vec2 terminal = pull / drag;
    return terminal * seconds + (velocity - terminal) * (1 - std::exp(-drag * seconds)) / drag;
}

}  // namespace

void ParticleSystem::Play() {
    const double now = Time::Elapsed();
    // A loop that was stopped has an end in the past, so it starts anew. Particles already in the
    // air are kept in either case.
    if (looping && run && now < run->end) return;
    run = Run{now, looping ? std::numeric_limits<double>::infinity() : now + duration,
              AppState<ParticleSeeds>().random.Next()};
}

void ParticleSystem::Stop() {
    // The minimum keeps a run that is already over from being extended to now.
    if (run) run->end = std::min(run->end, Time::Elapsed());
}

bool ParticleSystem::IsPlaying() const {
    return run && run->end > run->start && Time::Elapsed() < run->end + lifetime.y;
}

// `MakeParticles` divides by the duration and `DrawParticle` by the lifetime. A burst at or past
// the duration would fall outside its own cycle and could be missed.
void ParticleSystem::Check(const ContentNode& at) const {
    if (duration <= 0) at.Fail("expected a duration above 0");
    if (lifetime.x <= 0 || lifetime.y < lifetime.x) at.Fail("expected a lifetime above 0, the least first");
    for (const ParticleBurst& burst : bursts) {
        if (burst.time < 0 || burst.time >= duration) at.Fail("expected every burst within the duration");
    }
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    run.reset();
    particles.clear();
}

void ParticleSystem::Draw(Painter& painter) {
    if (!run) return;
    const Affine worldToScreen = worldSpace ? View::Of(Object()).ToScreen() : Affine{};
    std::erase_if(particles, [&](const Particle& particle) { return Time::Elapsed() - particle.born > lifetime.y; });
    // In world space this takes the emitter's art pixels through the screen into the world, as
    // they stand at this moment.
    MakeParticles(worldToScreen.Inverse() * painter.ToScreen());

    // The painter applies the emitter's present transform again, so its inverse goes in first; the
    // emitter's later movement then cancels out.
    const Affine fromWorld = painter.ToScreen().Inverse() * worldToScreen;
    for (const Particle& particle : particles)
        DrawParticle(painter, particle, worldSpace ? fromWorld * particle.toWorld : Affine{});
}

void ParticleSystem::MakeParticles(const Affine& toWorld) {
    const double now = Time::Elapsed() - run->start;
    // After a long time undrawn, births older than the longest life are skipped, as those
    // particles would be dead by now.
    const double from = std::max(run->made, now - lifetime.y);
    const double to = std::min(now, run->end - run->start);
    run->made = now;
    if (from >= to) return;

    const auto make = [&](double time, uint64_t number) {
        // The window includes `from` but not `to`, so successive calls neither repeat nor miss a
        // birth. At a rate of 10, a window from 0.25 to 0.45 tries numbers 2 to 4 and keeps those
        // at 0.3 and 0.4.
        if (time < from || time >= to) return;
        particles.push_back({run->start + time, Random(run->seed + number).Next(), toWorld});
    };
    for (auto number = static_cast<uint64_t>(from * std::max(rate, 0.0f)); number < to * rate; ++number)
        make(static_cast<double>(number) / rate, number);
    for (auto cycle = static_cast<uint64_t>(from / duration); cycle < to / duration; ++cycle) {
        // Bursts number from a high base, apart from the steady stream, so that their seeds
        // differ. The number advances even when `make` rejects the time.
        uint64_t number = (cycle + 1) << 32;
        for (const ParticleBurst& burst : bursts) {
            for (int i = 0; i < burst.count; ++i) make(static_cast<double>(cycle) * duration + burst.time, number++);
        }
        if (!looping) break;
    }
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, const Affine& place) const {
    // Reseeding gives the same rolls on every frame, provided that they are made in the same
    // order. Adding or moving one changes all the values after it.
    Random random(particle.seed);
    const auto within = [&](Range range) { return Lerp(range.x, range.y, random.Value()); };
    const auto age = static_cast<float>(std::max(Time::Elapsed() - particle.born, 0.0));
    const float share = age / within(lifetime);
    if (share >= 1) return;

    const Vec2 heading = Affine::From(Vec2(0), within(direction)).xAxis;
    const Vec2 dice{random.Value(), random.Value()};
    // The square root spreads particles evenly over the disc's area; without it they would crowd
    // the centre.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(dice.x);
    const Vec2 start = shapeSize * (shape == EmitterShape::Box ? dice - 0.5f : heading * reach / 2.0f);
    const Vec2 position = start + Flight(heading * within(speed), {0, -gravity}, drag, age);
    // Kept as two statements because the operands of a single sum may be evaluated in either
    // order, which could swap the two rolls.
    float degrees = within(rotation);
    degrees += within(spin) * age;

    const Sprite sprite = AnyOf(sprites, random);
    const Rect bounds = sprite ? sprite.Bounds() : Rect::Around(Vec2(0), Vec2(1));
    // Dividing by the longer side makes `size` a length: a 32 by 16 sprite at size 16 is drawn at
    // half scale.
    const float scale = within(size) * Along(sizeOverLife, share, 1.0f) / std::max(bounds.Size().x, bounds.Size().y);
    Color tint = AnyOf(colors, random) * Along(colorOverLife, share, Color{});
    tint.a *= Along(alphaOverLife, share, 1.0f);
    painter.DrawSprite(sprite, bounds, tint, place * Affine::From(position, degrees, Vec2(scale)));
}

}  // namespace velmora
