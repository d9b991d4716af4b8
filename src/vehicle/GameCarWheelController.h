// A wheel's sense of touch: whether it can drive the car, and whether it has just come down hard.
#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Tervallo::Game::Car {

class GameCarWheelController final : public Component, public ContactListener {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] bool IsGrounded() const { return m_isGrounded; }
    [[nodiscard]] bool IsOnTerrain() const { return m_isOnTerrain; }

private:
    void OnCollisionBegin(const Collision& in_collision) override;
    void OnCollisionStay(const Collision& in_collision) override;
    void OnCollisionEnd() override;

    bool m_isFrontWheel = false; ///< Only the front wheel reports landings, so that each is heard once.
    bool m_isGrounded = false;
    bool m_isOnTerrain = false;
};

} // namespace Tervallo::Game::Car
