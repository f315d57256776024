// Emits, moves and draws particles.
#include "engine/render/ParticleSystem.h"

#include "engine/host/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Each `LateUpdate` first ages and moves the living particles and then runs the emitter, so a
// newborn is not moved until the next frame. `Play` only sets the clock and the flag; bursts and
// the steady rate are worked out later in `RunEmitter`. Both go through `Emit`, as direct calls
// do, so the limit on living particles holds for all of them. `Submit` changes no particle and
// turns the whole list into one mesh of quads.
constexpr float MinDuration = 0.01f;

Vector2 Heading(float degrees) {
    return {std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
}

/// An evenly spread number in [0, 1) for each counter value.
float Scramble(unsigned counter) {
    for (const unsigned multiplier : {0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du})
        counter = (counter ^ counter >> 15) * multiplier;
    // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
    // never rounds up to 1.
    return float(counter >> 8) / float(1 << 24);
}

}  // namespace

List<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>(true) : List<Ref<ParticleSystem>>{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        system->_emitting = true;
        // The delay is negative time: with a delay of 2 the clock starts at -2. Later rounds of a
        // loop restart at 0 and so have no delay.
        system->_time = -system->StartDelay;
        system->_owedParticles = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_emitting = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) system->_particles.Clear();
}

void ParticleSystem::Emit(int count) {
    // What goes beyond the limit is dropped, not made up for later.
    for (; count > 0 && _particles.Count() < MaxParticles; --count) _particles.Add(NewParticle());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::LateUpdate() {
    const float seconds = UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    MoveParticles(seconds);
    RunEmitter(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // The exponential makes the loss independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * keptSpeed + Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    _particles.RemoveAll([](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // A round of no length would use up no time, and a looping system would never leave the loop
    // below.
    const float round = std::max(Duration, MinDuration);
    // One pass for each round that the frame touches. With a duration of 1, a clock at 0.9 and a
    // step of 0.3, the first pass covers 0.9 to 1 and the next gets the remaining 0.2.
    while (_emitting) {
        const float from = _time, to = from + seconds;
        _time = std::min(to, round);
        for (const ParticleBurst& burst : Bursts) {
            // The start counts and the end does not, so a burst on the border of two frames fires
            // once.
            if (burst.Time >= from && burst.Time < _time) Emit(burst.Count);
        }
        // Time before 0 is the delay and earns nothing: a step from -0.5 to 0.5 at a rate of 10
        // owes 5 particles.
        _owedParticles += Rate * (std::max(_time, 0.0f) - std::max(from, 0.0f));
        const int due = Math::FloorToInt(_owedParticles);
        // The fraction is kept, so a rate of 30 at 60 frames a second gives one particle every
        // other frame.
        _owedParticles -= float(due);
        Emit(due);
        if (!(to >= round)) return;
        _emitting = Loop;
        _time = 0;
        seconds = to - round;
    }
}

float ParticleSystem::Pick(Vector2 range) {
    // The id in the upper bits sets systems with neighbouring ids 65536 counters apart, so that
    // they do not start with the same numbers.
    return Math::Lerp(range.x, range.y, Scramble((static_cast<unsigned>(InstanceId()) << 16) + ++_draws));
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Vector2 heading = Heading(Direction + Spread * Pick({-0.5f, 0.5f}));
    // Braced initializers run in order, so moving a field that picks a number changes which number
    // each field gets.
    Particle particle{.Origin = GetTransform()->Position(),
                      .Velocity = heading * Pick(StartSpeed),
                      .Tint = Color::White,
                      .Lifetime = Pick(StartLifetime),
                      .Size = Pick(StartSize),
                      .Rotation = Pick(StartRotation),
                      .Spin = Pick(StartSpin)};
    // The square root spreads particles evenly over the area: a quarter of them fall within half
    // the radius.
    if (Shape == EmitterShape::Circle) particle.Position = heading * Radius * std::sqrt(Pick({0, 1}));
    if (Shape == EmitterShape::Ring) particle.Position = heading * Radius;
    if (Shape == EmitterShape::Box) particle.Position = BoxSize * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    if (!StartColors.IsEmpty()) {
        // Rounding may lift the pick to the count itself; the remainder then wraps it to the first
        // color.
        particle.Tint = StartColors[int(Pick({0, float(StartColors.Count())})) % StartColors.Count()];
    }
    return particle;
}

void ParticleSystem::Submit(DrawList& list) {
    if (_particles.IsEmpty()) return;
    const Matrix4& localToWorld = GetTransform()->LocalToWorld();
    const Rect uv = _sprite ? _sprite->OuterUv() : Rect(0, 0, 1, 1);
    const float tallness = _sprite ? _sprite->Size().y / _sprite->Size().x : 1;
    const Vector2 pivot = _sprite ? _sprite->Pivot() : Vector2::One / 2;
    static MeshData mesh;
    mesh.Clear();
    for (const Particle& particle : _particles) {
        // A particle without a lifetime counts as at its end, which avoids a division by zero.
        const float life = particle.Lifetime > 0 ? particle.Age / particle.Lifetime : 1;
        const float size = particle.Size * (SizeOverLifetime.Keys.IsEmpty() ? 1 : SizeOverLifetime.Evaluate(life));
        const float flight = AlignToVelocity ? Vector2::SignedAngle(Vector2::Right, particle.Velocity) : 0;
        const Vector2 across = Heading(particle.Rotation + flight) * size;
        const Vector2 up = Vector2::Perpendicular(across) * tallness;
        // Only the origin is kept from birth; the object's present turn and scale still apply to
        // the offset below.
        const Vector3 origin = WorldSpace ? particle.Origin : localToWorld.Position();
        const Color32 color = particle.Tint * ColorOverLifetime.Evaluate(life);
        const auto corner = [&](Vector2 at) {
            const Vector2 local = particle.Position + across * (at.x - pivot.x) + up * (at.y - pivot.y);
            return Vertex{origin + localToWorld.MultiplyVector(local), color, uv.Min() + uv.Size() * at};
        };
        mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    // The corners are already in world space, hence the identity matrix.
    list.Draw(mesh, Matrix4::Identity, _sprite ? _sprite->GetTexture().Get() : nullptr, SharedMaterial().Get());
}

}  // namespace Engine
