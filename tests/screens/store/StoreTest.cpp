/*
 * Checks the skins store from its opening to the purchase: prices, selection, previews, rewarded
 * videos and the data of the skins themselves. The fixture opens the store before each test, so
 * the game is already running when a test body begins. Some tests tap cells and buttons, others
 * call the page's static functions directly to get past what the controls would allow. Balances
 * are set through the game mode, and results are read from labels, scene nodes, material colours
 * and saved files.
 */
#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "screens/PagesTest.h"
#include "screens/store/UISkinsStoreItem.h"
#include "screens/store/UISkinsStoreItemDetailPreview3D.h"
#include "screens/store/UISkinsStorePage.h"
#include "screens/store/UISkinsStorePreview3D.h"
#include "services/CoreAds.h"
#include "support/Existing.h"
#include "support/SceneTest.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using Game::SkinsStore::UISkinsStorePage;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// These are positions in a skin database and also the numbers of the cells in the matching tab, so
// one constant serves both Car or Egg and TapItem.
constexpr int PLAIN_CAR = 1;
constexpr int DECAL_CAR = 2;
constexpr int DOTTED_EGG = 5;

class StoreTest : public PagesTest {
protected:
    void SetUp() override { OpenStore(); }

    // The wait ends only when the store is the sole page and has settled, so that cells can be
    // tapped right afterwards.
    void OpenStore() {
        Tap("store");
        WaitForPage("SkinsStore");
    }
    void TapItem(int index) { Tap(fmt::format("item-{}", index)); }
    void CloseDetail() {
        Tap("close");
        WaitForPage("SkinsStore");
    }

    const Game::Skins::CarSkinData& Car(std::size_t index) { return Mode().CarsDatabase().Skins().at(index); }
    const Game::Skins::ParcelSkinData& Egg(std::size_t index) { return Mode().ParcelSkinsDatabase().Skins().at(index); }
    // The number of the selected cell in the tab that is open, which may hold cars or eggs.
    int SelectedItem() { return Existing(Find<UISkinsStorePage>().GetSelectedStoreItem()).Index(); }

    Node& InStorePreview(std::string_view path) {
        return NodeAt(Find<Game::UI::UISkinsStorePreview3D>().GetNode(), path);
    }
    static Node& InDetailPreview(std::string_view path) {
        return NodeAt(Game::SkinsStore::UISkinsStoreItemDetailPreview3D::Instance()->GetNode(), path);
    }
    // Reads the material from the content library by name, so a colour that a preview has painted
    // onto it shows up here.
    static Color ColorOf(const char* material) {
        return ReadContent<Material*>(Service<ContentLibrary>(), Json(material))->MainColor();
    }
};

TEST_F(StoreTest, ASkinIsOfferedOnlyWhenTheBalanceCoversItsPrice) {
    // One coin short is the closest balance that must still be refused.
    Mode().SetCurrencyCoinsAmount(Car(PLAIN_CAR).Price - 1);
    TapItem(PLAIN_CAR);
    RunFrames(30);
    EXPECT_THAT(Labels(), Contains("NOT ENOUGH COINS"));
    EXPECT_FALSE(CanReach("buy"));
    EXPECT_FALSE(CanReach("item-0")) << "the backdrop must swallow taps";
    // Called directly, since no button leads here now. The purchase itself has to refuse a price
    // that is too high and a null skin, and leave the balance alone.
    EXPECT_FALSE(UISkinsStorePage::TryBuySkinData(&Car(PLAIN_CAR)));
    EXPECT_FALSE(UISkinsStorePage::TryBuySkinData(nullptr));
    EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), Car(PLAIN_CAR).Price - 1);
    CloseDetail();
    const std::string price = std::to_string(Car(PLAIN_CAR).Price);
    EXPECT_THAT(Labels(), Contains(price)) << "on its cell";

    // The balance now equals the price exactly, which must be enough and leaves 0.
    Mode().AddCurrencyCoinsAmount(1);
    TapItem(PLAIN_CAR);
    Tap("buy");
    // The first letter is left out so that the sound's name matches with either a capital or a
    // small one.
    EXPECT_THAT(Texts("sounds"), Contains(HasSubstr("nlock")));
    EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), 0);
    EXPECT_EQ(SelectedItem(), PLAIN_CAR);
    EXPECT_FALSE(CanReach("buy"));
    EXPECT_THAT(Labels(), Not(Contains(price)));
    EXPECT_TRUE(InDetailPreview("Unlock/Left").Require<ParticleSystem>().IsAlive());
    CloseDetail();
    EXPECT_FALSE(InDetailPreview("Unlock/Left").IsActive());
    // The badge of the selection covers the place of the price; once another skin is chosen, the cell says it is owned.
    TapItem(0);
    EXPECT_THAT(Labels(), AllOf(Contains("OWNED"), Not(Contains(price))));
}

TEST_F(StoreTest, APurchaseIsPaidAndReportedOnce) {
    // Covers both prices with 7 coins to spare, so a second payment for either skin would show in
    // the remainder.
    Mode().SetCurrencyCoinsAmount(Car(DECAL_CAR).Price + Egg(DOTTED_EGG).Price + 7);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Buying a skin that is already owned still returns true, but it takes no coins and writes
        // no event.
        EXPECT_TRUE(UISkinsStorePage::TryBuySkinData(&Car(DECAL_CAR)));
        EXPECT_TRUE(UISkinsStorePage::TryBuySkinData(&Egg(DOTTED_EGG)));
    }
    EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), 7);

    const std::string events = saveFolder.Read("analytics.jsonl");
    // The file holds one event to a line, so two purchases tried twice must give two lines.
    EXPECT_EQ(std::ranges::count(events, '\n'), 2);
    // The reported balance is the one after the payment: the price of the egg and 7 after the car,
    // then 7 after the egg.
    EXPECT_THAT(events, HasSubstr(fmt::format(R"("unlock_car_hash_id":{},"player_coins":{})", Car(DECAL_CAR).Hash(),
                                              Egg(DOTTED_EGG).Price + 7)));
    EXPECT_THAT(events,
                HasSubstr(fmt::format(R"("unlock_parcel_hash_id":{},"player_coins":7)", Egg(DOTTED_EGG).Hash())));
}

TEST_F(StoreTest, ABalanceThatFallsWhileTheOfferIsOpenBuysNothing) {
    Mode().SetCurrencyCoinsAmount(Car(PLAIN_CAR).Price);
    TapItem(PLAIN_CAR);
    // The detail page was opened with just enough coins and still offers the skin. The balance is
    // therefore checked again at the tap, and the button stays.
    Mode().SubstractCurrencyCoinsAmount(1);
    Tap("buy");
    EXPECT_FALSE(Car(PLAIN_CAR).IsUnlocked());
    EXPECT_TRUE(CanReach("buy"));
}

TEST_F(StoreTest, LookingAtALockedSkinPaintsOnlyTheDetailPreview) {
    TapItem(DECAL_CAR);
    // The detail preview paints materials of its own. The ones that the store's preview wears must
    // keep the colours of skin 0, which is still selected.
    EXPECT_EQ(ColorOf("materials/skin-preview#body"), Car(DECAL_CAR).CarBodyColor);
    EXPECT_EQ(ColorOf("materials/car#body"), Car(0).CarBodyColor);
    EXPECT_TRUE(InDetailPreview("CarStage/Turntable/Car/Body/Decal").IsActive());
    EXPECT_FALSE(InStorePreview("Morning/Turntable/Car/Body/Decal").IsActive());
    CloseDetail();

    Tap("tab-eggs");
    TapItem(DOTTED_EGG);
    EXPECT_EQ(ColorOf("materials/skin-preview#eggB2"), Egg(DOTTED_EGG).Color2);
    EXPECT_EQ(ColorOf("materials/egg#model2B"), Egg(0).Color2);
    EXPECT_TRUE(InDetailPreview("EggStage/Egg/Pivot/Patterned/Dots").IsActive());
    EXPECT_FALSE(InDetailPreview("EggStage/Egg/Pivot/Plain").IsActive());
    // The detail preview is shared by both kinds of skin, so the car's stage has to be off while
    // an egg is shown.
    EXPECT_FALSE(InDetailPreview("CarStage").IsActive());
}

TEST_F(StoreTest, ALockedItemIsIgnoredWhileTheDetailPageSlidesAway) {
    TapItem(PLAIN_CAR);
    Tap("close");
    // The test means something only while the detail page is still on its way out, so it stops
    // here if the page has already gone.
    ASSERT_THAT(Pages(), Contains("SkinsStoreItemSkinDetail"));
    // The click handler is called directly, so that the request surely arrives during the slide.
    UISkinsStorePage::OnStoreItemClicked(Car(DECAL_CAR));

    RunFrames(30);
    EXPECT_THAT(Pages(), ElementsAre("SkinsStore"));
    EXPECT_FALSE(InDetailPreview("CarStage").IsActive());
}

TEST_F(StoreTest, SelectingAnOwnedSkinDressesThePreviewAndMakesTheCarJump) {
    // The skins are unlocked but not selected, which leaves the selection to the taps below.
    Mode().CarsDatabase().UnlockSkin(Car(DECAL_CAR));
    Mode().ParcelSkinsDatabase().UnlockSkin(Egg(DOTTED_EGG));
    Node& car = InStorePreview("Morning/Turntable/Car");
    // Going to the car with a decal and back to one without it shows that the decal is switched on
    // and also off again.
    for (const int item : {DECAL_CAR, 0}) {
        TapItem(item);
        EXPECT_THAT(Pages(), ElementsAre("SkinsStore"));
        EXPECT_EQ(SelectedItem(), item);
        EXPECT_EQ(NodeAt(car, "Body/Decal").IsActive(), item == DECAL_CAR);
        EXPECT_TRUE(car.Require<ClipPlayer>().IsPlaying());
    }
    Tap("tab-eggs");
    TapItem(DOTTED_EGG);
    EXPECT_TRUE(NodeAt(car, "Body/Egg/Pivot/Patterned").IsActive());
    EXPECT_FALSE(NodeAt(car, "Body/Egg/Pivot/Plain").IsActive());
}

TEST_F(StoreTest, EveryVisitOpensOnTheSelectedCarInTheDioramaOfTheScheme) {
    const std::size_t lastCar = Mode().CarsDatabase().Skins().size() - 1;
    Mode().CarsDatabase().UnlockAndSelectSkin(Car(lastCar));
    // The order in which the visits after the first must show the dioramas; each turn of the loop
    // closes the store and opens it once more.
    const std::array dioramas{"Autumn", "Winter", "Night", "Morning"};
    for (const std::string_view expected : dioramas) {
        Tap("tab-eggs");
        // The eggs keep a selection of their own, so the last car being selected does not change
        // it.
        EXPECT_EQ(SelectedItem(), 0);
        Tap("close");
        EXPECT_FALSE(InStorePreview("Light").IsActive());

        OpenStore();
        EXPECT_EQ(SelectedItem(), lastCar);
        EXPECT_TRUE(CanReach(fmt::format("item-{}", lastCar)));
        // The list has to open scrolled to the selected car, which brings the last cell into reach
        // and puts the first one out of it.
        EXPECT_FALSE(CanReach("item-0"));
        for (const std::string_view diorama : dioramas) {
            EXPECT_EQ(InStorePreview(diorama).IsActive(), diorama == expected) << diorama;
        }
    }
    // The store has been opened five times by now, and cells built anew on each visit would have
    // raised this number.
    EXPECT_EQ(Scene::Current().FindAll<Game::SkinsStore::UISkinsStoreItem>(true).size(), 50) << "cells are reused";
}

TEST_F(StoreTest, AVideoThatIsMissingOrCutShortPaysNothingAndCanBeAskedForAgain) {
    Core::CoreAds::DisableAds();
    Tap("video");
    EXPECT_THAT(Labels(), Contains(HasSubstr("NOT AVAILABLE NOW")));
    Tap("close");

    Core::CoreAds::EnableAds();
    Tap("video");
    // Closing the video before its coins are collected counts as cutting it short. The long wait
    // would reveal a payment that came late.
    Tap("close");
    RunFrames(300);
    EXPECT_THAT(Pages(), ElementsAre("SkinsStore"));
    EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), 0);

    for (const int videos : {1, 2}) {
        Tap("video");
        Tap("collect");
        WaitForPage("SkinsStore");
        // The coins add up over both rounds: once the amount after the first video, twice after
        // the second.
        EXPECT_EQ(Mode().GetCurrencyCoinsAmount(), videos * GameSystem::CoinsAmountForRewardedVideoAds());
    }
}

TEST_F(StoreTest, AVideosCoinsAreOnTheDiskAsSoonAsTheBalanceShowsThem) {
    const int paid = GameSystem::CoinsAmountForRewardedVideoAds();
    Tap("video");
    Tap("collect");
    // Stops at the first state that shows the coins and runs no further frames, so a save that
    // came later would be missed.
    RunUntil([](const Json& state) { return state["coins"].AsInt() > 0; });
    // A fatal failure inside a helper leaves only the helper, so this macro is needed to end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(QuitAsIfKilledNow());
    EXPECT_EQ(Number("coins"), paid);
}

TEST_F(StoreTest, ACarAndAnEggDifferInACellOnlyByTheSkinsPicturesWhichCarryWhatNoSkinTints) {
    // Which layers of the selected cell are switched on, but for the three that the skin draws.
    const auto cellLayers = [&] {
        std::vector<std::pair<std::string, bool>> layers;
        // A lambda cannot name itself, so it receives itself as an argument. The return type has
        // to be written out because the recursive call comes before it could be deduced.
        const auto gather = [&](const auto& self, const Node& node) -> void {
            if (const auto* image = node.Get<Image>(); image && !node.Name().starts_with("Picture")) {
                // A layer that is off is still listed, as false, so the comparison covers the
                // names and order of the layers as well as their visibility.
                layers.emplace_back(node.Name(), image->IsEnabled() && node.IsActive());
            }
            for (const auto& child : node.Children()) {
                self(self, *child);
            }
        };
        // Existing is applied to the selected cell, so the walk starts at that cell's root and
        // stays within it.
        gather(gather, Existing(Find<UISkinsStorePage>().GetSelectedStoreItem()).GetNode());
        return layers;
    };
    const auto carLayers = cellLayers();
    Tap("tab-eggs");
    // The eggs tab has its own selected cell, so this compares a selected egg with a selected car.
    EXPECT_EQ(cellLayers(), carLayers);

    for (const auto& car : Mode().CarsDatabase().Skins()) {
        EXPECT_NE(Existing(car.StoreItemImage1()).UntintedBelow(), nullptr) << car.GUID;
    }
    // The gloss goes once over the whole egg, pattern and all.
    for (const auto& egg : Mode().ParcelSkinsDatabase().Skins()) {
        const Sprite& shell = Existing(egg.StoreItemImage1());
        // The topmost picture is the pattern if the egg has one, and otherwise the shell. A plain
        // egg thus carries the gloss on its shell, a patterned one only on the pattern.
        const Sprite& top = egg.StoreItemImage2IsEnabled() ? Existing(egg.StoreItemImage2()) : shell;
        EXPECT_NE(top.UntintedAbove(), nullptr) << egg.GUID;
        if (&top != &shell) {
            EXPECT_EQ(shell.UntintedAbove(), nullptr) << egg.GUID;
        }
    }
}

TEST_F(StoreTest, TheShippedSkinsAreToldApartAndHideADecalThatTheyLack) {
    // One set serves both loops, so a car and an egg may not share a hash either.
    std::set<int> hashes;
    for (const auto& car : Mode().CarsDatabase().Skins()) {
        EXPECT_TRUE(hashes.insert(car.Hash()).second) << car.GUID;
        // A car without a decal must give the decal the colour of its body, and a car with one
        // must use a different colour.
        EXPECT_EQ(car.CarDecalColor != car.CarBodyColor, car.HasDecal) << car.GUID;
        EXPECT_EQ(car.StoreItemImageDecal != nullptr, car.HasDecal) << car.GUID;
    }
    for (const auto& egg : Mode().ParcelSkinsDatabase().Skins()) {
        EXPECT_TRUE(hashes.insert(egg.Hash()).second) << egg.GUID;
        EXPECT_NE(egg.StoreItemImage1(), nullptr) << egg.GUID;
        // The second picture has to be present exactly when it is enabled; a spare picture fails
        // just as a missing one does.
        EXPECT_EQ(egg.StoreItemImage2() != nullptr, egg.StoreItemImage2IsEnabled()) << egg.GUID;
    }
}

} // namespace
} // namespace Tervallo::Testing
