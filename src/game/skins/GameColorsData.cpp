/*
 * Binds the fields of a colour scheme to the names under which content sets them. Every binding is
 * optional, so a scheme may leave any of them out, and the initialisers in the header stand as the
 * defaults.
 */
#include "game/skins/GameColorsData.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::Skins {

void GameColorsData::Declare(Settings& in_settings) {
    in_settings.Optional("environmentID", EnvironmentID);
    // The spelling "Gradien" is part of the name, so changing it here means changing the content
    // that uses it too.
    in_settings.Optional("uiTitleGradienColor1", UITitleGradienColor1);
    in_settings.Optional("uiTitleGradienColor2", UITitleGradienColor2);
    in_settings.Optional("uiGameOverScoreColor", UIGameOverScoreColor);
    in_settings.Optional("uiGameOverButtonColor", UIGameOverButtonColor);
    in_settings.Optional("hudCoinTotalColor", HudCoinTotalColor);
    // This one starts out white in the header, where the other colours start out black.
    in_settings.Optional("gameCameraBackgroundColor", GameCameraBackgroundColor);
    in_settings.Optional("groundGradientTopColor", GroundGradientTopColor);
    in_settings.Optional("groundGradientBottomColor", GroundGradientBottomColor);
    in_settings.Optional("buttonColor", ButtonColor);
    in_settings.Optional("scoreTextColor", ScoreTextColor);
    in_settings.Optional("carSmokeColor", CarSmokeColor);
    in_settings.Optional("checkpointColor", CheckpointColor);
    in_settings.Optional("checkpointFlagColor", CheckpointFlagColor);
    in_settings.Optional("iceColor", IceColor);
    in_settings.Optional("rampColor", RampColor);
    in_settings.Optional("obstacleColor", ObstacleColor);
    in_settings.Optional("screenShotTextColor", ScreenShotTextColor);
    in_settings.Optional("bonusLetterOnTextColor", BonusLetterOnTextColor);
    in_settings.Optional("bonusLetterOffTextColor", BonusLetterOffTextColor);
}

} // namespace Tervallo::Game::Skins
