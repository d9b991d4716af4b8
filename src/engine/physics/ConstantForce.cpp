#include "engine/physics/ConstantForce.h"

#include "engine/content/Settings.h"

namespace Tervallo::inline Engine {

void ConstantForce::Declare(Settings& settings) {
    settings.Optional("force", force);
}

void ConstantForce::OnLoaded() {
    m_body = &GetNode().Require<Body>();
}

void ConstantForce::OnPhysicsStep(float /*step*/) {
    // A force of nothing would still keep the body awake.
    if (force != Vec2(0) || relativeForce != Vec2(0) || torque != 0) {
        m_body->ApplyForce(force + Pose::Turn(relativeForce, Pose::Of(GetNode()).angle), torque);
    }
}

} // namespace Tervallo::inline Engine
