/*
 * Runs the game one fixed step at a time and reports what that step cost. Before each step the
 * pilot steers or, outside a race, a control is tapped now and then; only after that are the
 * meters read and the step run. Subscriptions to the game's events and a pair of landmarks from
 * the course tell whether the step was a quiet one.
 */
#include "benchmark/MeteredGame.h"

#include "benchmark/Allocations.h"
#include "benchmark/Gauges.h"
#include "course/LevelFactory.h"
#include "game/GameEvents.h"
#include "modes/GameModeWorld1Endless.h"

namespace Tervallo::Benchmark {
namespace {

using GameMode::Endless::GameModeWorld1Endless;

/// A player takes some three seconds over a page.
constexpr int FRAMES_BETWEEN_TAPS = 180;
// At 180 frames apart, that is 3600 frames without a race before giving up.
constexpr int MOST_TAPS = 20;

template <class Enum>
void AppendMembers(std::vector<Core::EventValue>& out_values) {
    for (const auto& member : MembersOf(Enum{})) {
        out_values.emplace_back(member.value);
    }
}

std::vector<Core::EventValue> AllEvents() {
    std::vector<Core::EventValue> events;
    AppendMembers<Game::EnumGameEvent>(events);
    AppendMembers<Game::Audio::EnumAudioEvent>(events);
    return events;
}

/// Changes when a section is placed, and when the origin shifts.
std::pair<int, float> Landmarks(const Game::Level::LevelFactory& in_course) {
    // Without sections the position is taken as 0, since back() on an empty list is undefined.
    const auto& sections = in_course.ActiveLevelSections();
    return {in_course.LevelSectionSpawnedInThisRound(), sections.empty() ? 0 : sections.back()->GetNode().Position().x};
}

} // namespace

MeteredGame::MeteredGame(const App::Application::Options& in_options)
    : m_driver(in_options), m_mode(Scene::Current().Find<GameModeWorld1Endless>()),
      m_course(Scene::Current().Find<Game::Level::LevelFactory>()) {
    // The driver would note the name of every sound, in the middle of the frame.
    Service<Mixer>().soundStarted = nullptr;
    // Each of these events sets m_hasRouted, which RunFrame clears before the step and reads after
    // it.
    m_subscriptions.SubscribeIfEmpty({{Core::EventHandler::Of<&MeteredGame::NoteEvent>(this), AllEvents()}});
    m_driver.Execute("pilot on");
}

MeteredGame::Frame MeteredGame::RunFrame() {
    const bool wasRacing = IsRacing();
    m_driver.LetPilotDrive();
    // Starts again from 0 with each race, so the first tap comes on the 180th frame outside one
    // and not at once.
    m_framesOutsideRace = wasRacing ? 0 : m_framesOutsideRace + 1;
    if (!wasRacing && m_framesOutsideRace % FRAMES_BETWEEN_TAPS == 0) {
        TapTowardsRace();
    }

    // Cleared after the pilot and the tap, so that events they cause do not make the frame count
    // as busy.
    m_hasRouted = false;
    const auto landmarks = Landmarks(*m_course);
    const PhysicsWorld& physics = Service<PhysicsWorld>();
    const auto solverTime = physics.SolverTime();
    const std::int64_t allocations = AllocationCount();
    const Stopwatch stopwatch;
    GetRuntime().Frame(Playtest::Driver::FRAME_SECONDS);
    // Braced initializers are evaluated in order, so the stopwatch is read first and the work of
    // the other readings stays out of the time.
    return {.seconds = stopwatch.Seconds(),
            .solverSeconds = std::chrono::duration<double>(physics.SolverTime() - solverTime).count(),
            .allocations = AllocationCount() - allocations,
            .isRace = wasRacing && IsRacing(),
            .isQuiet = !m_hasRouted && Landmarks(*m_course) == landmarks};
}

void MeteredGame::GiveUp() {
    m_mode->OnUserClickQuitGameModeButton();
}

int MeteredGame::RacesStarted() const {
    return m_mode->GetSavedData().PlayedGamesTotal();
}

bool MeteredGame::IsRacing() const {
    return m_mode->CurrentState() == GameModeWorld1Endless::EnumState::Running;
}

void MeteredGame::TapTowardsRace() {
    // Taps fall on multiples of 180, so the twentieth, at frame 3600, still goes through and frame
    // 3780 throws.
    if (m_framesOutsideRace > MOST_TAPS * FRAMES_BETWEEN_TAPS) {
        throw std::runtime_error("no way into a race from " + m_driver.Execute("state").Dump());
    }
    const auto controls = Service<WidgetSystem>().ReachableControls();
    // The names are tried in this order and one tap is made per call. When none is reachable
    // nothing happens, and the next try comes 180 frames later.
    for (const char* name : {"play", "restart", "collect", "close"}) {
        if (const auto control = controls.find(name); control != controls.end()) {
            Service<Input>().PressPointer(control->second);
            Service<Input>().ReleasePointer();
            return;
        }
    }
}

} // namespace Tervallo::Benchmark
