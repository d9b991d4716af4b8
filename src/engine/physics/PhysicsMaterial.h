// Friction and bounciness, shared by every collider that names it. A change reaches them all at once.
//
// Settings: friction (0.4), bounciness (0).
#pragma once

#include "engine/content/Asset.h"

namespace Tervallo::inline Engine {

class PhysicsMaterial final : public Asset {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] float Friction() const { return m_friction; }
    void SetFriction(float friction);
    [[nodiscard]] float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

private:
    float m_friction = 0.4F;
    float m_bounciness = 0;
};

} // namespace Tervallo::inline Engine
