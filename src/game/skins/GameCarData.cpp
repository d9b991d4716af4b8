/*
 * Loads one car model's template and physics values, and gives it an identifier on request.
 */
#include "game/skins/GameCarData.h"

#include "engine/content/Settings.h"
#include "game/skins/Guid.h"

namespace Tervallo::Game::Car {

void GameCarData::Declare(Settings& in_settings) {
    in_settings.Optional("carModel", m_carModel);
    in_settings.Optional("carControllerPrefab", m_carControllerPrefab);
    in_settings.Optional("carBodyMassBase", m_carBodyMassBase);
    in_settings.Optional("centerOfMassOffsetBase", m_centerOfMassOffsetBase);
    in_settings.Optional("wheelMassBase", m_wheelMassBase);
    in_settings.Optional("wheelFrictionBase", m_wheelFrictionBase);
    in_settings.Optional("suspensionStiffnessBase", m_suspensionStiffnessBase);
    in_settings.Optional("suspensionDampingBase", m_suspensionDampingBase);
    in_settings.Optional("guid", m_GUID);
    // The checks run after the reads, so they also cover the defaults: 1 for the body and 0.2 for
    // a wheel pass, while an explicit 0 is rejected.
    in_settings.Check(m_carBodyMassBase > 0, "carBodyMassBase", "must be positive");
    in_settings.Check(m_wheelMassBase > 0, "wheelMassBase", "must be positive");
}

void GameCarData::EnsureGUID() {
    // An existing identifier is kept, so repeated calls change nothing.
    if (m_GUID.empty()) {
        m_GUID = NewGuid();
    }
}

} // namespace Tervallo::Game::Car
