/*
 * Keeps two surface values that the world's contact listener reads anew before each contact is
 * solved.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/content/Settings.h"

#include <algorithm>

namespace Tervallo::inline Engine {

void PhysicsMaterial::Declare(Settings& settings) {
    settings.OptionalNotNegative("friction", m_friction);
    settings.OptionalNotNegative("bounciness", m_bounciness);
}

void PhysicsMaterial::SetFriction(float friction) {
    // Clamps where Declare checks: -0.2 is stored as 0.
    m_friction = std::max(friction, 0.0F);
}

void PhysicsMaterial::SetBounciness(float bounciness) {
    m_bounciness = std::max(bounciness, 0.0F);
}

} // namespace Tervallo::inline Engine
