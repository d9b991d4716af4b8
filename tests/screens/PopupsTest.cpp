/*
 * Checks the popups that lie over the main menu: the message box, the rewarded coins and the fake
 * video. Tests either tap through the popup as a player would or prepare the page object directly
 * and show it through UISystem. Callbacks are counted or recorded, so that a second report from
 * the same showing would be noticed.
 */
#include "PagesTest.h"
#include "core/ui/UISystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Shadow.h"
#include "screens/fakevideo/UIAdsFakeVideoPage.h"
#include "screens/messagebox/UIMessageBoxPopup.h"
#include "screens/rewardedcoins/UIAdsRewardedCoinsPage.h"
#include "support/SceneTest.h"

#include <filesystem>

namespace Tervallo::Testing {
namespace {

using namespace ::testing;
using namespace Game::UI;
using Core::UI::UISystem;
using PopupsTest = PagesTest;

TEST_F(PopupsTest, TheLeaderboardAsksASignedOutPlayerToSignIn) {
    const TemporaryFolder content;
    std::filesystem::copy(options.runtime.contentFolder, content.Path(), std::filesystem::copy_options::recursive);
    Json::Object settings = Json::Parse(content.Read("settings.json")).AsObject();
    // Any present entry is removed before the new one is added, so the key stands in the settings
    // only once, with the value false.
    std::erase_if(settings, [](const Json::Member& member) { return member.key == "localSignIn"; });
    settings.push_back({"localSignIn", false});
    content.Write("settings.json", Json(settings).Dump());
    options.runtime.contentFolder = content.Path();

    Tap("leaderboard");
    EXPECT_THAT(Pages(), ElementsAre("MainMenu", "MessageBox"));
    EXPECT_THAT(Labels(), Contains("PLEASE SIGN IN GOOGLE PLAY"));
    EXPECT_FALSE(CanReach("play"));
    Tap("close");
    EXPECT_THAT(Pages(), ElementsAre("MainMenu"));
    // The content folder is a local that ends before the fixture does, so the game that was
    // started from it has to end first.
    Quit();
}

TEST_F(PopupsTest, TheMessageBoxWearsThePaletteThatItWasPreparedWith) {
    using PaletteID = UIMessageBoxPopup::EnumPaletteID;
    Node& frame = NodeAt(Find<UIMessageBoxPopup>().GetNode(), "Container/Frame");
    const auto colorsOf = [&](std::string_view path) {
        const Node& node = path.empty() ? frame : NodeAt(frame, path);
        return std::pair(node.Require<Image>().GetColor(), node.Require<Shadow>().color);
    };

    UIMessageBoxPopup::PrepareMessageBox("", PaletteID::Rosy);
    const auto& rosy = UISystem::GetMessageBoxPopupColorPalette(PaletteID::Rosy);
    EXPECT_EQ(rosy.PaletteID, PaletteID::Rosy);
    EXPECT_EQ(colorsOf(""), std::pair(rosy.Frame, rosy.FrameShadow));
    EXPECT_EQ(colorsOf("Screen"), std::pair(rosy.Screen, rosy.FrameLight));
    EXPECT_EQ(colorsOf("Close"), std::pair(rosy.Button, rosy.ButtonShadow));
    // Preparing the box only dresses it; the page is not shown by that.
    EXPECT_THAT(Pages(), ElementsAre("MainMenu"));
}

TEST_F(PopupsTest, EachRewardIsPaidOnceAndItsCallbackIsUsedUp) {
    int callbacks = 0;
    // The callback is set once, before the loop. The second showing therefore pays again, from 100
    // to 200, but the count of callbacks stays at 1.
    Find<UIAdsRewardedCoinsPage>().SetCallback([&] { ++callbacks; });
    for (const int balance : {100, 200}) {
        UISystem::ShowPage<UIAdsRewardedCoinsPage>();
        Tap("collect");
        // This second tap must not pay: the balance checked below grows by 100 for each showing,
        // not for each tap.
        Tap("collect");
        EXPECT_FALSE(CanReach("play"));
        WaitForPage("MainMenu");
        EXPECT_EQ(Number("coins"), balance);
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(PopupsTest, TheFakeVideoReportsOnceAndOnlyARewardCanFail) {
    std::vector<bool> reports;
    auto& page = Find<UIAdsFakeVideoPage>();
    const auto show = [&](UIAdsFakeVideoPage::AdsType type) {
        page.SetAdsTypeAndCallback(type, [&](bool isSuccess) { reports.push_back(isSuccess); });
        UISystem::ShowPage<UIAdsFakeVideoPage>();
    };

    show(UIAdsFakeVideoPage::AdsType::Interstitial);
    EXPECT_FALSE(CanReach("fail"));
    Tap("close");
    show(UIAdsFakeVideoPage::AdsType::RewardAds);
    Tap("fail");
    // The failure has already been reported, so this late success must add nothing; otherwise the
    // list would hold a third entry.
    page.OnButtonCloseWithSuccess();

    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_THAT(Pages(), ElementsAre("MainMenu"));
}

} // namespace
} // namespace Tervallo::Testing
