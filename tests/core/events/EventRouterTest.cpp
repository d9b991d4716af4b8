/*
 * Checks the order in which the event router delivers, and what happens when listeners subscribe,
 * leave, throw or die during a delivery. Listeners append to one shared transcript, so a single
 * string shows who was called and when. A reaction hung on a listener runs inside the delivery and
 * can change subscriptions or route further events.
 */
#include "core/events/EventRouter.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Tervallo::Testing {
namespace {

using namespace Core;
using testing::ElementsAre;

// Start and Click are both 0, so the router has to tell events apart by enumeration as well as by
// value.
enum class Race { Start, Score };
TERVALLO_ENUM_NAMES(Race, Start, Score)
enum class Sound { Click };

/// Adds its name to the transcript for each event, and then does what the test has hung on it.
struct Listener : Tracked {
    Listener(std::string& in_transcript, char in_name) : transcript(in_transcript), name(in_name) {}

    void Hear() {
        // The name is written before the reaction runs, so whatever a nested event adds comes
        // after it.
        transcript += name;
        reaction();
    }
    void HearScore(Race /*in_enum*/, const EventData& in_data) {
        transcript += std::to_string(std::any_cast<int>(in_data));
    }
    void HearName(const std::string& in_eventName) { transcript += "named " + in_eventName; }
    template <class... Enums>
    void Listen(Enums... in_values) {
        // Does nothing while the list still holds a subscription. To listen to something else, a
        // listener must dispose of its list first or name all values in one call.
        subscriptions.SubscribeIfEmpty({On<&Listener::Hear>(this, in_values...)});
    }

    std::string& transcript;
    char name;
    std::function<void()> reaction = [] {};
    RouterSubscriptionList subscriptions;
};

class EventRouterTest : public testing::Test {
protected:
    std::string Route(EventValue value, const EventData& data = {}) {
        router.RouteEvent(value, data);
        // Hands over the transcript and empties it, so each expectation sees its own event alone.
        return std::exchange(transcript, {});
    }

    LogCapture log;
    EventRouter& router = EventRouter::Global();
    std::string transcript;
    // Declared after the transcript, to which the listeners hold references, and therefore
    // destroyed before it.
    Listener a{transcript, 'a'};
    Listener b{transcript, 'b'};
    Listener c{transcript, 'c'};
};

TEST_F(EventRouterTest, DeliversByEnumerationAndValueInOrderOfSubscription) {
    b.Listen(Race::Start, Race::Score);
    b.Listen(Sound::Click); // Listening already.
    a.Listen(Race::Start);
    c.Listen(Sound::Click);
    const auto score = Subscribe(router, EventRouter::Handler2::Of<&Listener::HearScore>(&b), {Race::Score});
    const auto byName = Subscribe(router, EventRouter::HandlerString1::Of<&Listener::HearName>(&b), {Race::Score});

    EXPECT_EQ(Route(Race::Start), "ba");
    EXPECT_EQ(Route(Sound::Click), "c");
    EXPECT_EQ(Route(Race::Score, 17), "b17");
    b.subscriptions.DisposeAll();
    // The score subscription is held outside b's list, so it outlives DisposeAll.
    EXPECT_EQ(Route(Race::Score, 18), "18");
}

TEST_F(EventRouterTest, ChangesDuringADeliveryCountFromTheNextOne) {
    a.Listen(Race::Start);
    b.Listen(Race::Start);
    a.reaction = [&] {
        b.subscriptions.DisposeAll();
        c.Listen(Race::Start);
        a.subscriptions.DisposeAll();
        a.Listen(Race::Start);
    };
    EXPECT_EQ(Route(Race::Start), "ab");
    // b has gone and c has joined. a keeps its place ahead of c, although it subscribed again
    // after c did.
    EXPECT_EQ(Route(Race::Start), "ac");
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(EventRouterTest, NestedDeliveryEndsFirstAndAnErrorStopsNobodyElse) {
    a.Listen(Race::Start);
    b.Listen(Race::Start);
    c.Listen(Sound::Click);
    a.reaction = [&] {
        router.RouteEvent(Sound::Click);
        throw std::runtime_error("cracked");
    };
    // The nested click reaches c before b has its turn, and b is still called after a has thrown.
    EXPECT_EQ(Route(Race::Start), "acb");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("cracked"));
}

TEST_F(EventRouterTest, ARemovalDuringANestedDeliveryCountsOnceThatDeliveryEnds) {
    a.Listen(Race::Start);
    b.Listen(Sound::Click);
    c.Listen(Sound::Click, Race::Start);
    a.reaction = [&] {
        router.RouteEvent(Sound::Click);
        router.RouteEvent(Sound::Click);
    };
    b.reaction = [&] { c.subscriptions.DisposeAll(); };
    // The first click still reaches c, the second no longer does; the outer delivery keeps its own list.
    EXPECT_EQ(Route(Race::Start), "abcbc");
    // Now c is gone from both events: a is heard, and each of its two clicks reaches b alone.
    EXPECT_EQ(Route(Race::Start), "abb");
}

TEST_F(EventRouterTest, ReceiverDestroyedDuringADeliveryIsNotCalled) {
    auto doomed = std::make_unique<Listener>(transcript, 'x');
    a.Listen(Race::Start);
    doomed->Listen(Race::Start);
    b.Listen(Race::Start);
    // Unlike a listener that merely disposes of its subscription, which still hears the current
    // delivery, a destroyed one must be skipped at once.
    a.reaction = [&] { doomed.reset(); };
    EXPECT_EQ(Route(Race::Start), "ab");
}

TEST_F(EventRouterTest, DuplicateWarnsAndSharesTheOneRegistration) {
    a.Listen(Race::Start);
    RouterSubscription duplicate = Subscribe(router, EventRouter::Handler0::Of<&Listener::Hear>(&a), {Race::Start});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Handler Hear is already registered for event Start."));
    EXPECT_EQ(Route(Race::Start), "a");
    // Both subscriptions stand for one registration, so disposing of either ends it for a.
    duplicate.Dispose();
    EXPECT_EQ(Route(Race::Start), "");

    // The list still holds the dead subscription, and Listen would do nothing until it is emptied.
    a.subscriptions.DisposeAll();
    a.Listen(Race::Start);
    // A second Dispose must not take away the registration made since.
    duplicate.Dispose();
    EXPECT_EQ(Route(Race::Start), "a");
}

} // namespace
} // namespace Tervallo::Testing
