#include "core/events/EventRouter.h"
#include "modes/audio/InGameAudio.h"
#include "modes/audio/UIAudio.h"
#include "support/SceneTest.h"

#include <set>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using Game::Audio::EnumAudioEvent;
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
        Service<Mixer>().soundStarted = [&](std::string_view name) { names.emplace_back(name); };
        Core::EventRouter::Global().RouteEvent(event);
        Service<Mixer>().soundStarted = nullptr;
        return names;
    }

    Node* players = nullptr;
};

TEST_F(SoundPlayersTest, EachEventPlaysOneSoundOfItsOwnUnlessSoundIsOff) {
    players->Require<Game::Audio::InGameAudio>().SubscribeAudioEvents();
    players->Require<Game::Audio::UIAudio>().SubscriveAudioEvents();

    std::set<std::string> sounds;
    const auto& events = MembersOf(EnumAudioEvent{});
    for (const auto& [event, name] : events) {
        GameSystem::SetAudioOff();
        EXPECT_THAT(Heard(event), IsEmpty()) << name;
        GameSystem::SetAudioOn();
        const std::vector<std::string> heard = Heard(event);
        ASSERT_THAT(heard, SizeIs(1)) << name;
        sounds.insert(heard.front());
    }
    EXPECT_EQ(Heard(EnumAudioEvent::UIClaimWordBonusCoins), Heard(EnumAudioEvent::UIVideoReward));
    EXPECT_THAT(sounds, SizeIs(events.size() - 1));
}

TEST_F(SoundPlayersTest, ARattlingEggIsHeardOnlyNowAndThen) {
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), SizeIs(1));
    RunSeconds(0.5F);
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), IsEmpty());
    RunSeconds(0.2F);
    EXPECT_THAT(Heard(EnumAudioEvent::ParcelHardCollision), SizeIs(1));
}

} // namespace
} // namespace Tervallo::Testing
