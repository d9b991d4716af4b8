// The cargo that rides loose on the car, as the game modes drive it.
//
// Settings: parcelModel, by which the egg skins database picks a skin's template.
#pragma once

#include "engine/scene/Node.h"
#include "game/skins/SkinModels.h"

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Parcel {

class GameParcel : public Component {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] EnumParcelModel ParcelModel() const { return m_parcelModel; }
    [[nodiscard]] Node& TrackPositionPoint() const { return GetNode(); }

    virtual void Initialize(GameMode::AbstractGameMode& in_gameMode) = 0;
    virtual void OnStartRace() = 0;
    virtual void OnEndRace() = 0;
    virtual void SpawnAtPoint(const Node& in_spawnPoint) = 0;
    virtual void OnOriginRelocate(Vec3 in_shiftOffset) = 0;

private:
    EnumParcelModel m_parcelModel = EnumParcelModel::Model1;
};

} // namespace Tervallo::Game::Parcel
