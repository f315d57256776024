// Sparks, smoke and confetti: many short-lived sprites from one emitter.
#pragma once

#include "base/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// From a circle or ring, particles fly away from the centre; from a point or box, along `Direction`.
enum class EmitterShape { Point, Circle, Ring, Box };

struct ParticleBurst {
    float Time = 0;
    int Count = 0;
};

/// Works in the object's x-y plane and units, so it serves screens too. Each `Start...` pair is a range that every
/// particle draws from. Has its own random numbers: effects never change the course of a game.
class ParticleSystem : public Renderer {
public:
    /// Of one round of emission, in seconds.
    float Duration = 1;
    bool Loop = false;
    bool PlayOnAwake = true;
    bool UseUnscaledTime = false;
    /// Particles stay where they were born when the object moves.
    bool WorldSpace = false;
    float StartDelay = 0;
    int MaxParticles = 500;

    /// Particles a second.
    float Rate = 0;
    List<ParticleBurst> Bursts;
    EmitterShape Shape = EmitterShape::Point;
    float Radius = 0.5f;
    Vector2 BoxSize{1, 1};
    /// The middle and the whole opening of the arc that particles leave by; degrees counter-clockwise from +x.
    float Direction = 90;
    float Spread = 360;

    Vector2 StartLifetime{1, 1};
    Vector2 StartSpeed{1, 1};
    /// The width; the height follows the sprite.
    Vector2 StartSize{0.2f, 0.2f};
    Vector2 StartRotation;
    /// Degrees a second.
    Vector2 StartSpin;
    /// Each particle takes one of these; white without any.
    List<Color> StartColors;

    Vector2 Gravity;
    /// How fast speed is lost: each second leaves e to the minus this.
    float Drag = 0;
    /// Turns the sprite's +x along the flight.
    bool AlignToVelocity = false;
    /// Factors over a life from 0 to 1; no keys is no change.
    Curve SizeOverLifetime;
    Gradient ColorOverLifetime;

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Starts a new round; living particles stay.
    void Play(bool withChildren = true);
    /// Ends the emission; living particles stay.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    /// While it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.IsEmpty(); }
    int ParticleCount() const { return _particles.Count(); }

    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        /// Of the emitter in the world, at birth.
        Vector3 Origin;
        Vector2 Position;
        Vector2 Velocity;
        Color Tint;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Rotation = 0;
        float Spin = 0;
    };

    List<Ref<ParticleSystem>> Family(bool withChildren);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle();
    float Pick(Vector2 range);

    Ref<Sprite> _sprite;
    List<Particle> _particles;
    unsigned _draws = 0;
    float _time = 0;
    float _owedParticles = 0;
    bool _emitting = false;
};

}  // namespace Engine
