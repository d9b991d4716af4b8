/*
 * Registers the car with its wheels, the egg it carries with its explosion, and the effects for
 * landing and collecting coins.
 */
#include "app/Components.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameCarWheelController.h"
#include "vehicle/GameFXCarLanding.h"
#include "vehicle/GameFXCoinCollect.h"
#include "vehicle/GameFXFactory.h"
#include "vehicle/GameParcelEgg.h"
#include "vehicle/GameParcelEggExplosion.h"

namespace Tervallo::App {

void AddVehicleComponents(ComponentTypes& types) {
    using namespace Game;
    // GameFXCoinCollect is named without FX, unlike the other two effect types.
    types.Add<Car::GameCarController, Car::GameCarWheelController, Parcel::GameParcelEgg,
              Parcel::GameParcelEggExplosion, FX::GameFXFactory, FX::GameFXCarLanding, GameFXCoinCollect>();
}

} // namespace Tervallo::App
