/*
 * Offers a set of development switches as named actions for buttons to run. Nearly all of them are
 * static and act straight on the ads, the save, the coins or the active game mode; closing the
 * page and setting the best score need the page itself. The page and the main menu take turns:
 * opening hides the menu, and closing asks for it again.
 */
#include "screens/developer/UIDeveloperPage.h"

#include "core/save/CoreSave.h"
#include "core/ui/UISystem.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/InputField.h"
#include "game/GameSystem.h"
#include "modes/GameModeWorld1Endless.h"
#include "platform/PublisherSdk.h"
#include "screens/common/PageRequests.h"
#include "screens/menu/UIMainMenuPage.h"
#include "services/CoreAds.h"
#include "services/CoreGameServices.h"

namespace Tervallo::Game::UI {
namespace {

using Core::UI::UISystem;

constexpr int GIFT_COINS = 999'999;

} // namespace

void UIDeveloperPage::Declare(Settings& in_settings) {
    UIPage::Declare(in_settings);
    in_settings.Required("bestScoreInputField", m_bestScoreInputField);
    in_settings.Offer("OpenPage", &OpenPage);
    in_settings.Offer("ClosePage", {this, &UIDeveloperPage::ClosePage});
    in_settings.Offer("EnableAds", &EnableAds);
    in_settings.Offer("DisableAds", &DisableAds);
    in_settings.Offer("AddCoins", &AddCoins);
    in_settings.Offer("ZeroCoins", &ZeroCoins);
    in_settings.Offer("DeleteSave", &DeleteSave);
    in_settings.Offer("VelmoraTestSuite", &VelmoraTestSuite);
    in_settings.Offer("ShowFPS", &ShowFPS);
    in_settings.Offer("ToggleUI", &ToggleUI);
    in_settings.Offer("SetBestScore", {this, &UIDeveloperPage::SetBestScore});
    in_settings.Offer("LogInGameServices", &LogInGameServices);
}

void UIDeveloperPage::OpenPage() {
    // The request for this page travels as the callback of the menu's hide instead of being sent
    // beside it, so the two pages change places in order.
    UISystem::HidePage<UIMainMenuPage>([] { UISystem::ShowPage<UIDeveloperPage>(); });
}

void UIDeveloperPage::ClosePage() {
    // OnPlayHideAnimation is empty for this page and would not report the end of a hide, so the
    // page reports itself closed here without going through HidePage.
    UISystem::OnPageClosed(*this);
    UISystem::ShowPage<UIMainMenuPage>();
}

void UIDeveloperPage::EnableAds() {
    Core::CoreAds::EnableAds();
}

void UIDeveloperPage::DisableAds() {
    Core::CoreAds::DisableAds();
}

void UIDeveloperPage::AddCoins() {
    CreditCoins(GIFT_COINS);
}

void UIDeveloperPage::ZeroCoins() {
    GameSystem::ActiveGameMode().SetCurrencyCoinsAmount(0);
}

void UIDeveloperPage::DeleteSave() {
    // Without a save instance the deletion is skipped, but the game still quits.
    if (const auto save = Core::CoreSave::Instance()) {
        save->DeleteAll();
    }
    Scene::Current().RequestQuit();
}

void UIDeveloperPage::VelmoraTestSuite() {
    Service<Platform::PublisherSdk>().ShowAdvertTestSuite();
}

void UIDeveloperPage::ShowFPS() {
    GameSystem::ShowFPS = !GameSystem::ShowFPS;
}

void UIDeveloperPage::SetBestScore() {
    // Text that does not parse gives an empty optional, and the stored score is then left alone.
    const std::optional<int> score = ParseInt(m_bestScoreInputField->Text());
    if (!score) {
        Log::Error("Not a number");
        return;
    }
    // The cast doubles as the test of which mode is active: any mode of another type gives null,
    // and nothing is written.
    auto* worldOne = dynamic_cast<GameMode::Endless::GameModeWorld1Endless*>(&GameSystem::ActiveGameMode());
    if (!worldOne) {
        Log::Error("Only the endless mode of world one has a best score that can be set");
        return;
    }
    Log::Info("Set Best Score To : {}", *score);
    worldOne->GetSavedData().SetBestScore(*score, true);
}

void UIDeveloperPage::LogInGameServices() {
    Core::CoreGameServices::TryLogIn();
}

} // namespace Tervallo::Game::UI
