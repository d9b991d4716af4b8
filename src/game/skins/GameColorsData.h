// One colour scheme of the world and of the pages that match it.
//
// The settings are the fields' names starting in lower case; "UI" becomes "ui", as in uiTitleGradienColor1.
#pragma once

#include "engine/math/Color.h"

namespace Tervallo::inline Engine {
class Settings;
}

namespace Tervallo::Game::Skins {

struct GameColorsData {
    int EnvironmentID = 0;
    Color UITitleGradienColor1 = BLACK;
    Color UITitleGradienColor2 = BLACK;
    Color UIGameOverScoreColor = BLACK;
    Color UIGameOverButtonColor = BLACK;
    Color HudCoinTotalColor = BLACK;
    Color GameCameraBackgroundColor = WHITE;
    Color GroundGradientTopColor = BLACK;
    Color GroundGradientBottomColor = BLACK;
    Color ButtonColor = BLACK;
    Color ScoreTextColor = BLACK;
    Color CarSmokeColor = BLACK;
    Color CheckpointColor = BLACK;
    Color CheckpointFlagColor = BLACK;
    Color IceColor = BLACK;
    Color RampColor = BLACK;
    Color ObstacleColor = BLACK;
    Color ScreenShotTextColor = BLACK;
    Color BonusLetterOnTextColor = BLACK;
    Color BonusLetterOffTextColor = BLACK;

    void Declare(Settings& in_settings);
};

} // namespace Tervallo::Game::Skins
