#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

namespace velmora {

enum class EmitterShape { Box, Circle, Ring };
BOOST_DESCRIBE_ENUM(EmitterShape, Box, Circle, Ring)

struct ParticleBurst {
    float time = 0;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count))

/// Sparkles, coins, smoke and confetti. A particle's whole flight follows from its time of birth and its number, so
/// nothing is worked out until it is drawn. Lengths are art pixels; a `Range` is the least and the most.
class ParticleSystem : public Drawable {
public:
    using Range = Vec2;

    /// Starts from the beginning, unless it is a loop that is running.
    void Play();
    /// Emits no more; the particles in the air live on.
    void Stop();
    /// Emitting, or still within the longest life of its particles.
    bool IsPlaying() const;

    void Draw(Painter& painter) override;
    void Check(const ContentNode& at) const;

    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;

    EmitterShape shape = EmitterShape::Circle;
    Vec2 shapeSize{0};
    /// Particles stay behind when the object moves.
    bool worldSpace = false;

    Range lifetime{1};
    Range speed{0};
    /// Degrees anticlockwise from the right. In a circle or ring, also the side on which the particle starts.
    Range direction{0, 360};
    /// Of the sprite's longer side.
    Range size{16};
    Range rotation{0};
    Range spin{0};
    /// Downwards.
    float gravity = 0;
    /// The rate at which speed dies away, per second.
    float drag = 0;

    /// Each particle takes one of each. Without sprites it is a flat square.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// Factors, evenly spaced from birth to death.
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife, sizeOverLife;

private:
    struct Particle {
        double born;
        uint64_t seed;
        /// From the art pixels of the emitter as it stood then.
        Affine toWorld;
    };

    /// One playing, in game time.
    struct Run {
        double start, end;
        uint64_t seed;
        /// Seconds into the run before which all particles have been made.
        double made = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void MakeParticles(const Affine& toWorld);
    void DrawParticle(Painter& painter, const Particle& particle, const Affine& place) const;

    std::optional<Run> run;
    std::vector<Particle> particles;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Drawable),
                         (duration, looping, playOnEnable, rate, bursts, shape, shapeSize, worldSpace, lifetime, speed,
                          direction, size, rotation, spin, gravity, drag, sprites, colors, colorOverLife, alphaOverLife,
                          sizeOverLife),
                         (), ())
};

}  // namespace velmora
