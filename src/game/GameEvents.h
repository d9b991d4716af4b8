// The facts of a game that are routed on the global event router.
#pragma once

#include "engine/base/EnumNames.h"

namespace Tervallo::Game {

enum class EnumGameEvent {
    CarWheelHitGround, ///< Payload: the contact point, a Vec2.
    WordCharacterCollect,
    OnUpdateUIScore, ///< Payload: the new score, an int.
    CurrencyCoinBalanceChanged,
    ParcelIsDead,
    OnGameStart,
    OnGameOver,
};
TERVALLO_ENUM_NAMES(EnumGameEvent, CarWheelHitGround, WordCharacterCollect, OnUpdateUIScore, CurrencyCoinBalanceChanged,
                    ParcelIsDead, OnGameStart, OnGameOver)

namespace Audio {

/// Requests to the sound players. None has a payload.
enum class EnumAudioEvent {
    StartRace,
    EndRace,
    CoinPickup,
    ScoreTrigger,
    WordCharacterPickup,
    WordComplete,
    CarJump,
    CarLand,
    CarHardCollision,
    CarEnterWater,
    ParcelHardCollision,
    ParcelEnterWater,
    CrumblePlank,
    UIButtonClick,
    UIError,
    UIUnlockItem,
    UIStoreButton,
    UIVideoReward,
    UIClaimWordBonusCoins,
};
TERVALLO_ENUM_NAMES(EnumAudioEvent, StartRace, EndRace, CoinPickup, ScoreTrigger, WordCharacterPickup, WordComplete,
                    CarJump, CarLand, CarHardCollision, CarEnterWater, ParcelHardCollision, ParcelEnterWater,
                    CrumblePlank, UIButtonClick, UIError, UIUnlockItem, UIStoreButton, UIVideoReward,
                    UIClaimWordBonusCoins)

} // namespace Audio
} // namespace Tervallo::Game
