/*
 * Creates, moves and draws camera-facing sprites that live in one list. In each frame the live
 * particles move and age first, and then the rate adds new ones through Emit, which Play also uses
 * for the burst. Draw turns the list into quads and flushes them with a single texture. A local
 * system keeps its particles in the node's space and applies the node's matrix when drawing;
 * otherwise the matrix is applied once, at birth, and the particles no longer follow the node.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/content/Settings.h"
#include "engine/render/Box.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {
namespace {

constexpr int MOST_PARTICLES = 10'000;
/// An emitter close to the camera would otherwise ask for a huge texture in the middle of a race.
constexpr float MOST_SPRITE_PIXELS = 256;

float Pick(Random& random, Vec2 range) {
    return random.Range(range.x, range.y);
}

/// Evenly spread over a cone around +z.
Vec3 PickDirection(Random& random, float spreadDegrees) {
    // Equal steps in z cover equal areas of a sphere, so z is picked evenly and not the angle,
    // which would crowd the middle. A spread of 0 gives +z alone, 90 half a sphere and 180 all
    // directions.
    const float z = random.Range(std::cos(glm::radians(spreadDegrees)), 1.0F);
    const float around = glm::radians(random.Range(0.0F, 360.0F));
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - z * z), z};
}

// An empty curve leaves the value as it is.
float FactorAt(const Curve& curve, float age) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(age);
}

/// How many pixels a length across the view covers at that place.
float PixelsCovered(const View& view, Vec3 place, float length) {
    // In a perspective view, w is the distance along the view. Clip space is 2 high, hence the
    // half: a ratio of 0.5 in a view 1080 pixels high covers 270. Treating depths below 1 as 1
    // keeps the result finite at or behind the camera.
    const float depth = (view.viewProjection * Vec4(place, 1)).w;
    const float height = (view.viewProjection * Vec4(view.up * length, 0)).y;
    return height / std::max(depth, 1.0F) * static_cast<float>(view.size.y) / 2;
}

} // namespace

void ParticleSystem::Declare(Settings& settings) {
    settings.Optional("sprite", m_sprite);
    settings.Optional("maxParticles", m_maxParticles);
    settings.Optional("playOnCreate", m_playOnCreate);
    settings.Optional("loop", m_isLooping);
    settings.Optional("duration", m_duration);
    settings.OptionalNotNegative("rate", m_rate);
    settings.Optional("burst", m_burst);
    settings.OptionalUniform("lifetime", m_lifetime);
    settings.OptionalUniform("speed", m_speed);
    settings.OptionalUniform("size", m_size);
    settings.OptionalUniform("spin", m_spin);
    settings.Optional("direction", m_direction);
    settings.Optional("spread", m_spread);
    settings.Optional("area", m_area);
    settings.Optional("gravity", m_gravity);
    settings.OptionalNotNegative("drag", m_drag);
    settings.Optional("color", m_color);
    settings.Optional("colors", m_colors);
    settings.Optional("sizeOverLife", m_sizeOverLife);
    settings.Optional("alphaOverLife", m_alphaOverLife);
    settings.Optional("additive", m_isAdditive);
    settings.Optional("local", m_isLocal);
    // Later steps rely on these checks: OnEnable reserves maxParticles, Draw divides by the
    // lifetime, and Emit normalizes the direction.
    settings.Check(m_maxParticles > 0 && m_maxParticles <= MOST_PARTICLES, "maxParticles", "must be 1 to 10000");
    settings.Check(m_lifetime.x > 0 && m_lifetime.y > 0, "lifetime", "must be positive");
    settings.Check(m_direction != Vec3(0), "direction", "must not be zero");
}

void ParticleSystem::OnEnable() {
    // Emit stops at this many, so the list need not grow in the middle of play.
    m_particles.reserve(static_cast<std::size_t>(m_maxParticles));
    Service<RenderWorld>().Add(*this, GetNode());
    if (m_playOnCreate) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Service<RenderWorld>().Remove(*this);
    Stop();
    m_particles.clear();
}

// Starts the clock afresh but leaves particles already in the air. While emission is disabled the
// burst is skipped, not saved for later.
void ParticleSystem::Play() {
    m_isPlaying = true;
    m_time = 0;
    m_owed = 0;
    if (m_isEmissionEnabled) {
        Emit(m_burst);
    }
}

void ParticleSystem::Emit(int count) {
    // What does not fit is dropped: with room for 100 and 95 alive, a call for 20 adds 5. A full
    // list or a negative count adds nothing.
    count = std::min(count, m_maxParticles - static_cast<int>(m_particles.size()));
    if (count <= 0) {
        return;
    }
    Random& random = Service<RenderWorld>().EffectsRandom();
    // Turns the cone around +z from PickDirection towards the set direction.
    const Quat aim(AXIS_Z, glm::normalize(m_direction));
    const Mat4 toSpace = m_isLocal ? Mat4() : GetNode().WorldMatrix();
    for (int i = 0; i < count; ++i) {
        Particle& particle = m_particles.emplace_back(NewParticle(random, aim));
        // The 1 lets the node's position count; the 0 below leaves it out of the velocity, which
        // is still turned and scaled.
        particle.position = toSpace * Vec4(particle.position, 1);
        particle.velocity = toSpace * Vec4(particle.velocity, 0);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(Random& random, Quat aim) const {
    Particle particle;
    particle.position = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5F) * m_area;
    particle.velocity = aim * PickDirection(random, m_spread);
    particle.velocity *= Pick(random, m_speed);
    // Both start equal, so that the age in Draw begins at 0.
    particle.lifetime = particle.remainingLifetime = Pick(random, m_lifetime);
    particle.size = Pick(random, m_size);
    particle.spin = Pick(random, m_spin);
    // Without spin the sprites stay upright; with it, random starting angles keep them from
    // turning in step.
    particle.angle = m_spin == Vec2(0) ? 0 : random.Range(0.0F, 360.0F);
    particle.color =
        m_colors.empty() ? m_color : m_color * m_colors[random.Range(0, static_cast<int>(m_colors.size()))];
    return particle;
}

void ParticleSystem::TranslateParticles(Vec3 offset) {
    // Local particles already follow their node, so an offset here would move them twice.
    if (!m_isLocal) {
        for (Particle& particle : m_particles) {
            particle.position += offset;
        }
    }
}

void ParticleSystem::OnFrame(float deltaTime) {
    // Moving comes before emission: the dead make room for the new, and newcomers are first drawn
    // where they were born.
    if (!m_particles.empty()) {
        MoveParticles(deltaTime);
    }
    if (m_isPlaying) {
        RunEmission(deltaTime);
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    // World particles need the node's scale put in here. Local ones get it from the matrix in
    // Draw, which also turns their gravity with the node.
    const Vec3 pull = m_gravity * (m_isLocal ? 1 : NodeScale()) * deltaTime;
    // The exponential makes drag independent of the frame rate: with a drag of 2, one step of 0.1
    // s keeps 0.819 of the speed, and so do two steps of 0.05 s.
    const float kept = std::exp(-m_drag * deltaTime);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.remainingLifetime -= deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::RunEmission(float deltaTime) {
    // The last frame counts just up to the end: with a duration of 1, a time of 0.95 and a frame
    // of 0.1, 0.05 s is left to emit in. After the end it is 0.
    const float emitting = m_isLooping ? deltaTime : std::clamp(m_duration - m_time, 0.0F, deltaTime);
    if (m_isEmissionEnabled) {
        float due = 0;
        // Whole particles are emitted now and the fraction is carried over, so slow rates are not
        // lost to rounding: 30 a second at 60 frames a second owes 0.5 each frame and emits in
        // every second one. Particles that Emit has no room for are not owed again.
        m_owed = std::modf(m_owed + m_rate * emitting, &due);
        Emit(static_cast<int>(due));
    }
    // Time also runs while emission is disabled, so the duration is not put off.
    m_time += deltaTime;
    // A lone burst has nothing more to come, however long the duration.
    m_isPlaying = m_isLooping || (m_rate > 0 && m_time < m_duration);
}

Mat4 ParticleSystem::SpaceMatrix() const {
    return m_isLocal ? GetNode().WorldMatrix() : Mat4();
}

float ParticleSystem::NodeScale() const {
    // Reads the length of the y axis alone, so a node scaled by (1, 2, 1) counts as 2.
    return glm::length(GetNode().WorldMatrix()[1]);
}

Drawable::Bounds ParticleSystem::WorldBounds() const {
    if (m_particles.empty()) {
        return {};
    }
    Box box;
    for (const Particle& particle : m_particles) {
        box.Include(particle.position);
    }
    box = box.Transformed(SpaceMatrix());
    constexpr float ROOM_TO_GROW = 3;
    // The box holds the centres alone. A sprite reaches half its size to each side, so three times
    // the largest size leaves room for sizeOverLife to enlarge it.
    return {box.Center(), glm::length(box.HalfSize()) + m_size.y * NodeScale() * ROOM_TO_GROW};
}

void ParticleSystem::Draw(Renderer& renderer, const View& view) {
    QuadBatch& quads = renderer.Quads();
    const Mat4 space = SpaceMatrix();
    const float scale = NodeScale();
    const float aspect = m_sprite ? m_sprite->Size().x / m_sprite->Size().y : 1;
    for (const Particle& particle : m_particles) {
        // Callers can change particles through Particles(), so one may have run out since the last
        // MoveParticles, which is what removes it.
        if (particle.remainingLifetime <= 0) {
            continue;
        }
        const float age = 1 - particle.remainingLifetime / particle.lifetime;
        const float half = particle.size * FactorAt(m_sizeOverLife, age) * scale / 2;
        const float alpha = std::clamp(particle.color.a * FactorAt(m_alphaOverLife, age), 0.0F, 1.0F);
        // Half the side, turned by the angle: at 90 degrees turn is (0, half), and the sprite's
        // right edge points up. Size means the height; aspect widens the other axis alone.
        const Vec2 turn = Vec2(std::cos(glm::radians(particle.angle)), std::sin(glm::radians(particle.angle))) * half;
        // Light that covers nothing behind it simply adds.
        const Color premultiplied = (particle.color * alpha).WithAlpha(m_isAdditive ? 0 : alpha);
        quads.Add(space * Vec4(particle.position, 1), (view.right * turn.x + view.up * turn.y) * aspect,
                  view.up * turn.x - view.right * turn.y, premultiplied);
    }
    // All quads share one texture, so its resolution is chosen once, for the largest starting size
    // at the node's place.
    const float pixels = std::min(PixelsCovered(view, GetNode().Position(), m_size.y * scale), MOST_SPRITE_PIXELS);
    quads.Flush(view.viewProjection, m_sprite ? m_sprite->TextureAt(pixels / m_sprite->Size().y) : quads.SoftDisc());
}

} // namespace Tervallo::inline Engine
