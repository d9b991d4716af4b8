#include "engine/physics/PhysicsMaterial.h"

#include "engine/content/Settings.h"

#include <algorithm>

namespace Tervallo::inline Engine {

void PhysicsMaterial::Declare(Settings& settings) {
    settings.Optional("friction", m_friction);
    settings.Optional("bounciness", m_bounciness);
    settings.Check(m_friction >= 0, "friction", "must not be negative");
    settings.Check(m_bounciness >= 0, "bounciness", "must not be negative");
}

void PhysicsMaterial::SetFriction(float friction) {
    m_friction = std::max(friction, 0.0F);
}

void PhysicsMaterial::SetBounciness(float bounciness) {
    m_bounciness = std::max(bounciness, 0.0F);
}

} // namespace Tervallo::inline Engine
