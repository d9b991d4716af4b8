// One car model: its template, and the physics values that the car takes on when it is spawned.
//
// Settings: carModel, carControllerPrefab, carBodyMassBase, centerOfMassOffsetBase, wheelMassBase, wheelFrictionBase,
// suspensionStiffnessBase, suspensionDampingBase, guid.
#pragma once

#include "engine/content/Template.h"
#include "game/skins/SkinModels.h"

namespace Tervallo::Game::Car {

class GameCarData {
public:
    void Declare(Settings& in_settings);

    void Init() {}
    /// Gives a model without an identifier a random one.
    void EnsureGUID();
    [[nodiscard]] const std::string& GUID() const { return m_GUID; }

    [[nodiscard]] EnumGameCarModel CarModel() const { return m_carModel; }
    /// Its root carries a GameCarController.
    [[nodiscard]] const Template<Node>& CarControllerPrefab() const { return m_carControllerPrefab; }
    [[nodiscard]] float CarBodyMass() const { return m_carBodyMassBase; }
    [[nodiscard]] Vec2 CenterOfMassOffset() const { return m_centerOfMassOffsetBase; }
    [[nodiscard]] float WheelMass() const { return m_wheelMassBase; }
    [[nodiscard]] float WheelFriction() const { return m_wheelFrictionBase; }
    [[nodiscard]] float SuspensionStiffness() const { return m_suspensionStiffnessBase; }
    [[nodiscard]] float SuspensionDamping() const { return m_suspensionDampingBase; }

private:
    EnumGameCarModel m_carModel = EnumGameCarModel::Model1;
    Template<Node> m_carControllerPrefab;
    float m_carBodyMassBase = 1;
    Vec2 m_centerOfMassOffsetBase{};
    float m_wheelMassBase = 0.2F;
    float m_wheelFrictionBase = 2.5F;
    float m_suspensionStiffnessBase = 4.5F;
    float m_suspensionDampingBase = 0.2F;
    std::string m_GUID;
};

} // namespace Tervallo::Game::Car
