/*
 * Routes two game events to two effects: a changed coin balance raises the counter, and a hard
 * wheel landing raises the dust. The race calls only set or clear the counter's target.
 */
#include "vehicle/GameFXFactory.h"

#include "engine/content/Settings.h"
#include "game/GameEvents.h"
#include "vehicle/GameFXCarLanding.h"
#include "vehicle/GameFXCoinCollect.h"

namespace Tervallo::Game::FX {

void GameFXFactory::Declare(Settings& in_settings) {
    in_settings.Required("fxCarLanding", m_fxCarLanding);
    in_settings.Required("fxCoinCollect", m_fxCoinCollect);
}

void GameFXFactory::Initialize(GameMode::AbstractGameMode& /*in_gameMode*/) {
    m_fxCarLanding->Initialize();
    m_fxCoinCollect->Initialize();
}

void GameFXFactory::SubscriveEvents() {
    m_eventSubscriptions.SubscribeIfEmpty({
        Core::On<&GameFXFactory::OnFXCoinPickup>(this, EnumGameEvent::CurrencyCoinBalanceChanged),
        Core::On<&GameFXFactory::OnFXCarWheelHitGround>(this, EnumGameEvent::CarWheelHitGround),
    });
}

void GameFXFactory::UnsubscriveEvents() {
    m_eventSubscriptions.DisposeAll();
}

void GameFXFactory::OnStartRace(Node* in_fxCoinCollectTarget) {
    if (in_fxCoinCollectTarget) {
        m_fxCoinCollect->OnGameStart(in_fxCoinCollectTarget);
    }
}

void GameFXFactory::OnEndRace() {
    m_fxCoinCollect->OnGameOver();
}

// Only the dust needs the shift; the counter takes its position from its target each frame while
// it shows.
void GameFXFactory::OnOriginRelocate(Vec3 in_shiftOffset) {
    m_fxCarLanding->OnOriginRelocate(in_shiftOffset);
}

void GameFXFactory::OnFXCoinPickup() {
    m_fxCoinCollect->Show();
}

void GameFXFactory::OnFXCarWheelHitGround(Core::EventValue /*in_enum*/, const Core::EventData& in_data) {
    // The cast needs exactly a Vec2, which is what the wheel controller sends as the contact
    // point; another payload type would throw std::bad_any_cast.
    m_fxCarLanding->Show({std::any_cast<Vec2>(in_data), 0});
}

} // namespace Tervallo::Game::FX
