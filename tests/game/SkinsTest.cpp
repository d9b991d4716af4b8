/*
 * Checks the car and egg skins from their records up to the databases that unlock, select and save
 * them. Saves refer to skins by hash, so the hash function is pinned to exact values first. The
 * database tests launch the game, change skins, and often launch again to see what the save
 * brought back, reading the save records directly where the databases do not show the difference.
 */
#include "core/save/CoreSave.h"
#include "engine/content/Settings.h"
#include "engine/render/Material.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

using namespace Game::Skins;
using namespace std::literals;
using Game::Car::GameCarsDatabase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(IdentityHash, IsTheSavedFormat) {
    // Two values start at 5381 and take the UTF-16 units in turn, each as value * 33 ^ unit; the
    // result is the first plus the second times 1566083941, wrapped to 32 bits. With no units that
    // is 5381 + 5381 * 1566083941, which wraps to 371857150. Other results would orphan the skins
    // in existing saves.
    EXPECT_EQ(IdentityHash(""), 371857150);
    EXPECT_EQ(IdentityHash("abc"), 1099313834);
    EXPECT_EQ(IdentityHash("abcd"), -1664220650);
    // Hashing stops at a zero character. The sv suffix keeps the characters after it in the view,
    // so that they are really passed in.
    EXPECT_EQ(IdentityHash("ab\0cd"sv), IdentityHash("ab"));
    // One character, but the two code units D83E and DD5A.
    EXPECT_EQ(IdentityHash("\U0001F95A"),
              static_cast<int>((5381U * 33 ^ 0xD83E) + (5381U * 33 ^ 0xDD5A) * 1566083941U));
}

// Answers every picture question of the store, and leaves the cost to the kind that knows its price.
class PicturesOnly : public AbstractSkinData {
public:
    [[nodiscard]] bool StoreItemImage1IsEnabled() const override { return true; }
    [[nodiscard]] const Sprite* StoreItemImage1() const override { return nullptr; }
    [[nodiscard]] Color StoreItemImage1Color() const override { return WHITE; }
    [[nodiscard]] bool StoreItemImage2IsEnabled() const override { return false; }
    [[nodiscard]] const Sprite* StoreItemImage2() const override { return nullptr; }
    [[nodiscard]] Color StoreItemImage2Color() const override { return WHITE; }
    [[nodiscard]] bool StoreItemImage3IsEnabled() const override { return false; }
    [[nodiscard]] const Sprite* StoreItemImage3() const override { return nullptr; }
    [[nodiscard]] Color StoreItemImage3Color() const override { return WHITE; }
};
// This proves something about the cost only while the class above overrides every other pure
// function. A new one in the base needs an override there too, or the class would be abstract for
// another reason.
static_assert(std::is_abstract_v<PicturesOnly>, "a kind of skin must say what it costs");
template <class Skin>
concept HasPrice = requires(const Skin& skin) {
    skin.Price;
};
static_assert(!HasPrice<AbstractSkinData>, "a price belongs to the kind's own record");
// A pointer to a member has the type of the class that declares it, so a Price moved into a shared
// base would fail here even though skin.Price still compiled.
static_assert(std::same_as<decltype(&CarSkinData::Price), int CarSkinData::*>);
static_assert(std::same_as<decltype(&ParcelSkinData::Price), int ParcelSkinData::*>);

TEST(SkinRecords, ANewRecordIsALockedSkinForCoinsAtItsKindsPrice) {
    CarSkinData car;
    ParcelSkinData egg;
    // The base has no Price, so each row carries a pointer to the field beside the pointer to the
    // record.
    const std::array<std::tuple<AbstractSkinData*, int*, int>, 2> kinds{
        {{&car, &car.Price, 888}, {&egg, &egg.Price, 200}}};
    for (const auto& [skin, price, defaultPrice] : kinds) {
        EXPECT_EQ(*price, defaultPrice);
        EXPECT_EQ(skin->StoreItemCost(), defaultPrice);
        EXPECT_EQ(skin->CurrencyType, CurrencyType::Coins);
        EXPECT_FALSE(skin->IsUnlocked());
        // A record not read from content has the hash 0, not the hash of an empty identifier,
        // which is 371857150.
        EXPECT_EQ(skin->Hash(), 0);
        *price = defaultPrice + 1;
        // The cost follows the field, so it is not a constant of the kind.
        EXPECT_EQ(skin->StoreItemCost(), defaultPrice + 1);
    }
}

class SkinsTest : public SceneTest {
protected:
    // Serves as both first start and restart, with the save as the link between them. It sets cars
    // and eggs anew, so take skins from them again afterwards and keep a copy or a hash of
    // whatever must be compared across it.
    void Launch() {
        Quit();
        GetRuntime().Load("scenes/core-systems");
        cars = Content<GameCarsDatabase>("databases/cars");
        eggs = Content<ParcelSkinsDatabase>("databases/eggs");
        cars->Initialize();
        eggs->Initialize();
    }

    template <class T>
    static T* Content(const char* name) {
        return ReadContent<T*>(Service<ContentLibrary>(), name);
    }
    // The key joins a fixed prefix to the database's identifier, so a change to either one leads
    // to a different record.
    SkinsSave& CarRecord() const {
        return *Core::CoreSave::Instance()->GetObject<SkinsSave>("Game_Cars_Database_" + cars->GUID());
    }
    SkinsSave& EggRecord() const {
        return *Core::CoreSave::Instance()->GetObject<SkinsSave>("Parcel_Skins_Save_" + eggs->GUID());
    }

    GameCarsDatabase* cars = nullptr;
    ParcelSkinsDatabase* eggs = nullptr;
};

TEST_F(SkinsTest, AFreshInstallationOwnsAndSelectsTheFirstSkins) {
    Launch();
    // These read the shipped lists by place.
    ASSERT_GE(cars->Skins().size(), 3U);
    ASSERT_GE(eggs->Skins().size(), 3U);
    const CarSkinData& car = cars->Skins().front();
    const ParcelSkinData& egg = eggs->Skins().front();

    // Addresses are compared: the selected skin is the list's own element and not an equal copy.
    EXPECT_EQ(&cars->SelectedSkin(), &car);
    EXPECT_TRUE(car.IsUnlocked());
    EXPECT_FALSE(cars->Skins()[1].IsUnlocked());
    EXPECT_EQ(Content<Material>("materials/car#body")->MainColor(), car.CarBodyColor);
    // The first car counts as unlocked although its hash is not in the saved list, while the first
    // egg is written into its list.
    EXPECT_EQ(CarRecord().ToJson().Dump(),
              fmt::format(R"({{"m_selectedSkinHash":{},"m_unlockedSkinsHashes":[]}})", car.Hash()));
    EXPECT_THAT(EggRecord().UnlockedSkinHashes(), ElementsAre(egg.Hash()));
}

TEST_F(SkinsTest, EveryBoughtSkinBringsItsModelAndColoursAndOutlastsARestart) {
    Launch();
    for (const CarSkinData& skin : cars->Skins()) {
        cars->UnlockAndSelectSkin(skin);
        // Unlocking again must not store the hash twice; the count at the end would show it.
        cars->UnlockCarSkin(skin);
        EXPECT_EQ(cars->ActiveGameCarData().CarModel(), skin.CarModel);
        EXPECT_EQ(Content<Material>("materials/car#wheelOuter")->MainColor(), skin.CarWheelOuterColor);
    }
    for (const ParcelSkinData& skin : eggs->Skins()) {
        eggs->UnlockAndSelectSkin(skin);
        EXPECT_EQ(eggs->ParcelPrefab()->ParcelModel(), skin.ParcelModel);
        EXPECT_EQ(Content<Material>("materials/egg#model2B")->MainColor(), skin.Color2);
        EXPECT_EQ(eggs->GetSkinDataFromHash(skin.Hash()), &skin);
    }

    Launch();
    // The loops selected each skin in turn, so the last one is what the save holds.
    EXPECT_EQ(&cars->SelectedSkin(), &cars->Skins().back());
    EXPECT_EQ(&eggs->SelectedSkin(), &eggs->Skins().back());
    EXPECT_TRUE(std::ranges::all_of(cars->Skins(), &CarSkinData::IsUnlocked));
    EXPECT_EQ(CarRecord().UnlockedSkinHashes().size(), cars->Skins().size());
}

TEST_F(SkinsTest, SelectingALockedSkinGivesTheEggButNotTheCar) {
    Launch();
    // These read the shipped lists by place.
    ASSERT_GE(cars->Skins().size(), 3U);
    ASSERT_GE(eggs->Skins().size(), 3U);
    // Neither skin has been unlocked. After the restart the car is selected yet still locked,
    // while selecting the egg has unlocked it for good.
    cars->SelectSkin(cars->Skins()[2]);
    eggs->SelectSkin(eggs->Skins()[2]);

    Launch();
    EXPECT_EQ(&cars->SelectedSkin(), &cars->Skins()[2]);
    EXPECT_FALSE(cars->SelectedSkin().IsUnlocked());
    EXPECT_TRUE(eggs->Skins()[2].IsUnlocked());
}

TEST_F(SkinsTest, UnknownSkinsAreIgnoredAndCostNoOtherUnlock) {
    Launch();
    // These read the shipped lists by place.
    ASSERT_GE(cars->Skins().size(), 3U);
    ASSERT_GE(eggs->Skins().size(), 3U);
    // The copy has the same hash as the second car but is not the list's element, and that alone
    // makes the database ignore it.
    const CarSkinData copy = cars->Skins()[1];
    cars->UnlockAndSelectSkin(copy);
    EXPECT_THAT(CarRecord().UnlockedSkinHashes(), IsEmpty());

    const int withdrawnSkin = IdentityHash("withdrawn");
    cars->UnlockCarSkin(cars->Skins()[1]);
    // Written straight into the record, as if the save came from a game whose list still had this
    // skin. The selection falls back to the first car, but the unknown hash stays in the record
    // beside the known one.
    CarRecord().SetUnlockedSkinHash(withdrawnSkin);
    CarRecord().SetSelectedSkinHash(withdrawnSkin);

    Launch();
    EXPECT_EQ(&cars->SelectedSkin(), &cars->Skins().front());
    EXPECT_THAT(CarRecord().UnlockedSkinHashes(), ElementsAre(copy.Hash(), withdrawnSkin));
}

TEST_F(SkinsTest, ARecordTakesItsPriceFromContentOrItsKindsDefault) {
    // Called for its effect: the content library is a service of the running game.
    GetRuntime();
    auto& library = Service<ContentLibrary>();
    EXPECT_EQ(ReadContent<CarSkinData>(library, Json::Parse(R"({"guid": "a", "price": 60})")).StoreItemCost(), 60);
    // A price of 0 is a price and does not fall back to 200; only a missing key does.
    EXPECT_EQ(ReadContent<ParcelSkinData>(library, Json::Parse(R"({"guid": "b", "price": 0})")).StoreItemCost(), 0);
    EXPECT_EQ(ReadContent<CarSkinData>(library, Json::Parse(R"({"guid": "c"})")).StoreItemCost(), 888);
    EXPECT_EQ(ReadContent<ParcelSkinData>(library, Json::Parse(R"({"guid": "d"})")).StoreItemCost(), 200);
}

TEST_F(SkinsTest, ADatabaseWithoutAnIdentifierSelectsNothingAndCanBeGivenOne) {
    GameCarsDatabase database;
    database.Initialize();
    // Without an identifier there is no selection to return, and asking for one throws instead of
    // giving some default skin.
    EXPECT_THROW(std::ignore = database.SelectedSkin(), std::logic_error);

    database.GenerateGUID();
    const std::string guid = database.GUID();
    EXPECT_THAT(guid, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // A database that has an identifier keeps it, since its save record is found by it.
    database.GenerateGUID();
    EXPECT_EQ(database.GUID(), guid);
}

} // namespace
} // namespace Tervallo::Testing
