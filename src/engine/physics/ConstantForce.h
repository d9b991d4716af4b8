// Pushes the Body on its node at every physics step while enabled.
//
// Settings: force.
#pragma once

#include "engine/physics/Body.h"

namespace Tervallo::inline Engine {

class ConstantForce final : public Component {
public:
    void Declare(Settings& settings) override;

    Vec2 force;         ///< In the world's axes.
    Vec2 relativeForce; ///< In the body's axes.
    float torque = 0;

private:
    void OnLoaded() override;
    void OnPhysicsStep(float step) override;

    Handle<Body> m_body;
};

} // namespace Tervallo::inline Engine
