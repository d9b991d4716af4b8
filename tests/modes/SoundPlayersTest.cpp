/*
 * Sends audio events through the global router and notes which sounds the mixer starts in answer.
 * The fixture loads the core systems and then the sound players, and Heard collects the names for
 * one event. The tests check the sound of each event, silence while audio is off, and the pause
 * between two knocks of the egg.
 */
#include "core/events/EventRouter.h"
#include "modes/audio/InGameAudio.h"
#include "modes/audio/UIAudio.h"
#include "support/SceneTest.h"

#include <map>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using Game::Audio::EnumAudioEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SoundPlayersTest : public SceneTest {
protected:
    SoundPlayersTest() {
        GetRuntime().Load("scenes/core-systems");
        players = &GetRuntime().Load("sounds/players");
        RunFrames(1);
    }

    static std::vector<std::string> Heard(EnumAudioEvent event) {
        std::vector<std::string> names;
        // The callback refers to the local list, so it is taken off again before the list goes out
        // of scope.
        Service<Mixer>().soundStarted = [&](std::string_view name) { names.emplace_back(name); };
        Core::EventRouter::Global().RouteEvent(event);
        Service<Mixer>().soundStarted = nullptr;
        return names;
    }

    Node* players = nullptr;
};

TEST_F(SoundPlayersTest, EachEventPlaysItsOwnSoundUnlessSoundIsOff) {
    players->Require<Game::Audio::InGameAudio>().SubscribeAudioEvents();
    players->Require<Game::Audio::UIAudio>().SubscriveAudioEvents();

    using enum EnumAudioEvent;
    const std::map<EnumAudioEvent, std::string> routes{
        {StartRace, "startRace"},
        {EndRace, "endRace"},
        {CoinPickup, "coin"},
        {ScoreTrigger, "gate"},
        {WordCharacterPickup, "letter"},
        {WordComplete, "wordComplete"},
        {CarJump, "carJump"},
        {CarLand, "carLand"},
        {CarHardCollision, "carCrash"},
        {CarEnterWater, "carSplash"},
        {ParcelHardCollision, "eggCrack"},
        {ParcelEnterWater, "eggPlop"},
        {CrumblePlank, "plankCrack"},
        {UIButtonClick, "click"},
        {UIError, "error"},
        {UIUnlockItem, "unlock"},
        {UIStoreButton, "storeButton"},
        {UIVideoReward, "reward"},
        {UIClaimWordBonusCoins, "reward"},
    };
    ASSERT_EQ(routes.size(), MembersOf(EnumAudioEvent{}).size()) << "every event has a row";
    for (const auto& [event, sound] : routes) {
        // The silent attempt comes first and no time passes after it, so for the egg it must not
        // use up the pause that the other test measures.
        GameSystem::SetAudioOff();
        EXPECT_THAT(Heard(event), IsEmpty()) << sound;
        GameSystem::SetAudioOn();
        EXPECT_THAT(Heard(event), ElementsAre(sound));
    }
}

TEST_F(SoundPlayersTest, ARattlingEggIsHeardOnlyNowAndThen) {
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), SizeIs(1));
    RunSeconds(0.5F);
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), IsEmpty());
    // The pause ends between 0.5 and 0.7 s after the last sound heard. The refused knock must not
    // start it anew, or this one would come just 0.2 s into it.
    RunSeconds(0.2F);
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), SizeIs(1));
}

} // namespace
} // namespace Tervallo::Testing
