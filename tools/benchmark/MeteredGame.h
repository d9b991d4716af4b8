// The real game, raced by the driver's pilot, with a meter on each frame. The pilot and the taps that lead from one
// race to the next work between the frames, so neither their time nor their allocations are counted.
#pragma once

#include "core/events/RouterSubscription.h"
#include "playtest/Driver.h"

namespace Tervallo::Game::Level {
class LevelFactory;
}

namespace Tervallo::Benchmark {

class MeteredGame final : public Tracked {
public:
    struct Frame {
        double seconds = 0;
        double solverSeconds = 0; ///< The part of them inside Box2D's step.
        std::int64_t allocations = 0;
        bool isRace = false;  ///< The race ran from its beginning to its end.
        bool isQuiet = false; ///< No section was placed, no event was routed, and the origin did not shift.
    };

    explicit MeteredGame(const App::Application::Options& in_options);

    /// Outside a race, taps its way into the next one, and throws when it finds no way.
    Frame RunFrame();
    /// Ends the race as the quit button does.
    void GiveUp();

    [[nodiscard]] Runtime& GetRuntime() { return m_driver.GetGame().GetRuntime(); }
    [[nodiscard]] int RacesStarted() const;

private:
    [[nodiscard]] bool IsRacing() const;
    void TapTowardsRace();
    void NoteEvent() { m_hasRouted = true; }

    Playtest::Driver m_driver;
    Handle<GameMode::Endless::GameModeWorld1Endless> m_mode;
    Handle<Game::Level::LevelFactory> m_course;
    Core::RouterSubscriptionList m_subscriptions;
    bool m_hasRouted = false;
    int m_framesOutsideRace = 0;
};

} // namespace Tervallo::Benchmark
