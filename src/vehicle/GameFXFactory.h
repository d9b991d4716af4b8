// Connects the race's two effects, the landing burst and the coin counter, to the game's events.
#pragma once

#include "core/events/RouterSubscription.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game {
class GameFXCoinCollect;
}

namespace Tervallo::Game::FX {

class GameFXCarLanding;

class GameFXFactory final : public Component {
public:
    void Declare(Settings& in_settings) override;

    void Initialize(GameMode::AbstractGameMode& in_gameMode);
    /// A second call changes nothing.
    void SubscriveEvents();
    void UnsubscriveEvents();
    void OnLoadGameMode() { SubscriveEvents(); }
    void OnUnloadGameMode() { UnsubscriveEvents(); }
    void OnReloadGameMode() {}

    /// The coin counter follows that node from now on. Without one nothing changes.
    void OnStartRace(Node* in_fxCoinCollectTarget);
    void OnEndRace();
    /// The mode calls this at an origin shift, so that the dust in the air stays where it was raised.
    void OnOriginRelocate(Vec3 in_shiftOffset);

private:
    void OnFXCoinPickup();
    void OnFXCarWheelHitGround(Core::EventValue in_enum, const Core::EventData& in_data);

    Handle<GameFXCarLanding> m_fxCarLanding;
    Handle<GameFXCoinCollect> m_fxCoinCollect;
    Core::RouterSubscriptionList m_eventSubscriptions;
};

} // namespace Tervallo::Game::FX
