// Switches for the game's developers. Each public operation is an action of the same name, for the page's buttons.
//
// Settings: bestScoreInputField.
#pragma once

#include "core/ui/UIPage.h"

namespace Tervallo::inline Engine {
class InputField;
}

namespace Tervallo::Game::UI {

class UIDeveloperPage final : public Core::UI::UIPage {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override { return Core::UI::EnumUIPageName::Developer; }

    /// Takes the main menu's place, so that the menu comes back showing whatever was changed here.
    static void OpenPage();
    void ClosePage();

    static void EnableAds();
    static void DisableAds();
    static void AddCoins();
    static void ZeroCoins();
    /// Quits the game, whose next start is a fresh installation but for the bonus word, which is written again as the
    /// game quits.
    static void DeleteSave();
    static void VelmoraTestSuite();
    /// Each frame counter follows when its page next opens.
    static void ShowFPS();
    /// The switch that does hide the UI is UIDeveloperButtonToggleUI.
    static void ToggleUI() {}
    /// To the number in the input field, even a lower one.
    void SetBestScore();
    static void LogInGameServices();

private:
    void OnInit() override {}
    void OnPlayShowAnimation() override {}
    void OnPlayHideAnimation() override {}

    Handle<InputField> m_bestScoreInputField;
};

} // namespace Tervallo::Game::UI
