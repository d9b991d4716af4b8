// The coins of a reward: they burst out, and after a moment fly to the balance. There is one flight at a time, and it
// belongs to no page, so it ends even when the page that started it has closed.
//
// Settings: particleSystem, targetPoint, moveSpeed (the share of the way that is left, a second),
// attractorActivationDelay.
// Actions: Test.
#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {
class ParticleSystem;
}

namespace Tervallo::Game::UI {

class UIFXCoinsCollector final : public Component {
public:
    void Declare(Settings& in_settings) override;

    /// Calls back when the last coin has arrived. During another flight it does nothing, and never calls back.
    static void Play(Vec3 in_fromPosition, Callback<> in_onEndCallback);
    /// Play, after the sounds of a collect button.
    static void PlayReward(Vec3 in_fromPosition, Callback<> in_onEndCallback);

    /// Ends a flight now, with its callback.
    void Stop();
    void Test();

private:
    void OnCreate() override;
    void OnFrame(float in_deltaTime) override;

    void SetRunning(bool in_isRunning);
    void AttractParticles(float in_deltaTime);

    static inline Handle<UIFXCoinsCollector> s_instance;

    Callback<> m_onEndCallback;
    float m_moveSpeed = 5;
    float m_attractorActivationDelay = 0.5F;
    Handle<Node> m_targetPoint;
    Handle<ParticleSystem> m_particleSystem;
    float m_timer = 0;
    bool m_isRunning = false;
};

} // namespace Tervallo::Game::UI
