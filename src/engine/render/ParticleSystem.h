// Small sprites that fly out from a node and face the camera. It costs nothing while none is alive. Lengths and speeds
// grow with the node's scale. Being switched off ends the emission and clears the air.
//
// Settings (a range is [least, most] or one number): sprite (a soft disc when left out), maxParticles, playOnCreate
// (and whenever it is switched on again), loop, duration, rate (a second), burst (at Play), lifetime, speed, size, spin
// (ranges), direction, spread (degrees around the direction), area (the box that they start in), gravity (a vector),
// drag, color, colors (one is picked and multiplied in), sizeOverLife and alphaOverLife (curves over 0 to 1), additive,
// local (they move with the node).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

#include <span>

namespace Tervallo::inline Engine {

class Random;
class Sprite;

class ParticleSystem final : public Component, public Drawable {
public:
    struct Particle {
        Vec3 position; ///< In the world, unless the system is local.
        Vec3 velocity;
        float remainingLifetime = 0; ///< At 0 or below the particle is gone.
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color{};
    };

    void Declare(Settings& settings) override;

    void Play();
    /// Ends the emission; the particles in the air live on.
    void Stop() { m_isPlaying = false; }
    /// Adds as many of them as there is room for.
    void Emit(int count);
    void SetEmissionEnabled(bool isEnabled) { m_isEmissionEnabled = isEnabled; }
    void SetPlaybackTime(float seconds) { m_time = seconds; }
    void SetStartColor(Color color) { m_color = color; }

    /// Particles are in the air, or more are to come.
    [[nodiscard]] bool IsAlive() const { return m_isPlaying || !m_particles.empty(); }
    /// The live particles, to be read and changed in place.
    [[nodiscard]] std::span<Particle> Particles() { return m_particles; }
    /// Moves the particles in the air, for when the whole world shifts.
    void TranslateParticles(Vec3 offset);

    [[nodiscard]] Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const View& view) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaTime) override;

    void MoveParticles(float deltaTime);
    void RunEmission(float deltaTime);
    [[nodiscard]] Particle NewParticle(Random& random, Quat aim) const;
    /// From the space in which the particles are kept to the world.
    [[nodiscard]] Mat4 SpaceMatrix() const;
    [[nodiscard]] float NodeScale() const;

    const Sprite* m_sprite = nullptr;
    int m_maxParticles = 100;
    bool m_playOnCreate = false;
    bool m_isLooping = false;
    float m_duration = 1;
    float m_rate = 0;
    int m_burst = 0;
    Vec2 m_lifetime{1};
    Vec2 m_speed{1};
    Vec2 m_size{1};
    Vec2 m_spin;
    Vec3 m_direction = AXIS_Y;
    float m_spread = 0;
    Vec3 m_area;
    Vec3 m_gravity;
    float m_drag = 0;
    Color m_color;
    std::vector<Color> m_colors;
    Curve m_sizeOverLife;
    Curve m_alphaOverLife;
    bool m_isAdditive = false;
    bool m_isLocal = false;

    std::vector<Particle> m_particles;
    float m_time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float m_owed = 0;
    bool m_isPlaying = false;
    bool m_isEmissionEnabled = true;
};

} // namespace Tervallo::inline Engine
