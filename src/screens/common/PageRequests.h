// What many pages ask of the rest of the game.
#pragma once

#include "game/GameEvents.h"
#include "game/GameReports.h"

namespace Tervallo::Game::UI {

void PlaySound(Audio::EnumAudioEvent in_sound);
void PlayClickSound();

/// Adds to the balance as a coin on the course does, with its sound.
void CreditCoins(int in_amount);

/// Of the active mode; without a word when that mode has none.
[[nodiscard]] WordCollectorInfo BonusWordProgress();

} // namespace Tervallo::Game::UI
