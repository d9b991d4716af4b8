/*
 * Plays the game with random input and has the referee inspect it after every frame. Play performs
 * one random deed after another through DoAnything, and now and then ComeToSenses walks through
 * the pages into a race to prove that there is still a way. RunFrames steps the game, counts the
 * frames and draws a few of them. The deeds and the walk share m_controlsLastSeen, the last known
 * places of the controls. The choices come from one seeded generator, so an added, removed or
 * reordered draw changes the rest of the game that a seed plays.
 */
#include "playtest/RandomPlayer.h"

#include "engine/physics/Body.h"
#include "platform/cards/Card.h"
#include "vehicle/GameCarController.h"

#include <fmt/format.h>

namespace Tervallo::Playtest {
namespace {

using Page = Referee::Page;

constexpr int SECOND = 60; ///< In frames.
// 300 frames of waiting, which AwaitUsablePage spends in steps of ten.
constexpr int PATIENCE = 5 * SECOND;
constexpr int MOST_PAGES_ON_THE_WAY = 8;
constexpr int DEEDS_BETWEEN_SENSES = 80;
/// Drawing costs more than all the rest, so only a sample of the frames is drawn.
constexpr int FRAMES_BETWEEN_PICTURES = 1000;
constexpr std::array ODD_SIZES{Vec2i(1, 1), Vec2i(3000, 2), Vec2i(2, 3000), Vec2i(180, 240), Vec2i(1280, 720)};

bool IsAnyCardOpen() {
    return Scene::Current().Find<Platform::Card>() != nullptr;
}

} // namespace

// Seeds 0 to 3 give the four combinations, and the pattern repeats from there: 5 is 101 in binary,
// so it gets the coins but not the word.
ForgedSave RandomPlayer::SaveFor(const Runtime::Options& in_options) {
    constexpr int RICHES = 3000;
    ForgedSave save(in_options.contentFolder);
    if (in_options.seed & 1) {
        save.SetProgress(1, RICHES, 1);
    }
    if (in_options.seed & 2) {
        save.SetWord(0, "EGG", 0);
    }
    return save;
}

// The referee takes its first look in here, so the scene must already hold the game mode. The
// window must still have its usual size, since Resize returns to the one noted now.
RandomPlayer::RandomPlayer(Driver& in_driver, std::uint64_t in_seed)
    : m_driver(in_driver), m_input(Service<Input>()), m_referee(in_driver.GetGame().GetScene()), m_random(~in_seed),
      m_usualSize(Service<Screen>().size) {}

// One deed can run many frames, so the count may overshoot. Reaching it forces a last
// ComeToSenses, so even a short run tries the way into a race.
void RandomPlayer::Play(int in_frames) {
    try {
        while (m_frame < in_frames && m_driver.IsRunning()) {
            DoAnything();
            if (m_frame >= in_frames || OneIn(DEEDS_BETWEEN_SENSES)) {
                ComeToSenses();
            }
        }
        // The quit, too, is to come at any moment.
        for (int deeds = m_random.Range(0, DEEDS_BETWEEN_SENSES); deeds > 0; --deeds) {
            DoAnything();
        }
    } catch (const std::exception& fault) {
        // The frame and the state are added here, while the game still stands as the fault left
        // it.
        throw std::runtime_error(
            fmt::format("frame {}: {}, at {}", m_frame, fault.what(), m_driver.Execute("state").Dump()));
    }
}

void RandomPlayer::DoAnything() {
    struct Deed {
        int percent;
        void (RandomPlayer::*perform)();
    };
    // The percentages must add up to 100. With less, a high draw would match no row, and the
    // search would end past the table.
    static constexpr std::array DEEDS{
        Deed{45, &RandomPlayer::Tap},   Deed{15, &RandomPlayer::TapTwiceInOneFrame},
        Deed{8, &RandomPlayer::Hold},   Deed{7, &RandomPlayer::Drag},
        Deed{5, &RandomPlayer::Scroll}, Deed{2, &RandomPlayer::Type},
        Deed{4, &RandomPlayer::Pause},  Deed{4, &RandomPlayer::Stall},
        Deed{1, &RandomPlayer::Resize}, Deed{6, &RandomPlayer::Wait},
        Deed{3, &RandomPlayer::Drive},
    };
    // From 0 to 99, as the upper bound is excluded. A draw of 62 becomes 17 after Tap, 2 after
    // TapTwiceInOneFrame and -6 at Hold, which is performed.
    int draw = m_random.Range(0, 100);
    const auto deed = std::ranges::find_if(DEEDS, [&](const Deed& in_deed) { return (draw -= in_deed.percent) < 0; });
    (this->*deed->perform)();
    // At most 2 frames half of the time, else at most 14. With none, the next deed falls into the
    // same frame.
    RunFrames(m_random.Range(0, OneIn(2) ? 3 : 15));
    // Left to chance, no video would ever be seen to its end.
    if (m_referee.IsVideoPlaying() && OneIn(2)) {
        RunFrames(m_random.Range(25, 32), Clock::LONGEST_FRAME);
    }
}

void RandomPlayer::Tap() {
    m_input.PressPointer(Aim());
    // With no frame in between, the press and the release reach the game together.
    RunFrames(m_random.Range(0, 4));
    m_input.ReleasePointer();
}

void RandomPlayer::TapTwiceInOneFrame() {
    const Vec2 first = Aim();
    Click(first);
    Click(OneIn(2) ? first : Aim());
    // This frame makes the game meet both taps at once, before another deed can add to them.
    RunFrames(1);
}

/// The finger stays down through whatever comes next.
void RandomPlayer::Hold() {
    // Nothing here lets go. A later deed that releases the pointer does, or ComeToSenses.
    m_input.PressPointer(Aim());
    RunFrames(m_random.Range(1, SECOND));
}

void RandomPlayer::Drag() {
    const Vec2 from = Aim();
    const Vec2 to = Aim();
    const int steps = m_random.Range(1, 12);
    m_input.PressPointer(from);
    // Starts at 1 and includes the last step, so the drag ends exactly on its target: four steps
    // go to 25, 50, 75 and 100 percent of the way.
    for (int step = 1; step <= steps; ++step) {
        m_input.MovePointer(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames(m_random.Range(0, 2));
    }
    m_input.ReleasePointer();
}

void RandomPlayer::Scroll() {
    m_input.MovePointer(Aim());
    m_input.TurnWheel(m_random.Range(-10.0F, 10.0F));
}

void RandomPlayer::Type() {
    m_input.PressKey(OneIn(2) ? Key::Space : Key::Backspace);
    m_input.TypeText(OneIn(2) ? "-99999" : "é<br>");
}

void RandomPlayer::Pause() {
    m_driver.Execute("pause");
}

void RandomPlayer::Stall() {
    // Two draws in one call would be made in whichever order the compiler likes.
    const float seconds = m_random.Range(0.0F, 5.0F);
    RunFrames(m_random.Range(1, 4), seconds);
    // The opposite extreme, at most one frame in which no time passes.
    RunFrames(m_random.Range(0, 2), 0);
}

void RandomPlayer::Resize() {
    Service<Screen>().size = ODD_SIZES.at(static_cast<std::size_t>(m_random.Range(0, std::ssize(ODD_SIZES))));
    // DoAnything can lead back here. Both calls restore the same usual size, so nesting leaves no
    // odd one behind.
    for (int deeds = m_random.Range(0, 4); deeds > 0; --deeds) {
        DoAnything();
    }
    // Drawn on purpose, as RunFrames draws only about one frame in a thousand.
    m_driver.Draw();
    Service<Screen>().size = m_usualSize;
}

void RandomPlayer::Wait() {
    const float seconds = OneIn(2) ? Driver::FRAME_SECONDS : 2 * Driver::FRAME_SECONDS;
    RunFrames(m_random.Range(0, 2 * SECOND), seconds);
}

void RandomPlayer::Drive() {
    m_driver.Execute("pilot on");
    // Outside a race the loop ends at once, and the pilot is merely switched on and off.
    for (int left = m_random.Range(0, 20 * SECOND); left > 0 && m_referee.IsRacing(); --left) {
        RunFrames(1);
    }
    m_driver.Execute("pilot off");
}

/// It ends in the store as often as not, where chance alone would seldom lead.
void RandomPlayer::ComeToSenses() {
    // Hold may have left the pointer down. The frame after the release lets the game notice it
    // before the next press.
    m_input.ReleasePointer();
    RunFrames(1);
    if (GoThroughMenu("play", Page::Race)) {
        TryPedal(m_controlsLastSeen.at("pedal"));
    }
    if (OneIn(2)) {
        GoThroughMenu("store", Page::SkinsStore);
    }
}

// Clicks the way out of one page after another until the menu is reached, then the wanted control.
// From a skin's details, that is close, close and then the menu control. A goal that is already up
// at the start does not count, as it must be entered from the menu.
bool RandomPlayer::GoThroughMenu(const std::string& in_menuControl, Page in_goal) {
    bool hasLeftMenu = false;
    for (int pages = 0; pages < MOST_PAGES_ON_THE_WAY; ++pages) {
        if (!m_driver.IsRunning()) {
            return false;
        }
        const std::string wayOut = AwaitUsablePage();
        if (hasLeftMenu && m_referee.IsShown(in_goal)) {
            return true;
        }
        // Only the main menu's row begins with "play", so that name tells that the menu is in
        // front. If some other page follows instead of the goal, this falls back to false and the
        // walk starts over.
        hasLeftMenu = wayOut == "play";
        Click(m_controlsLastSeen.at(hasLeftMenu ? in_menuControl : wayOut));
        // The coins of a reward fly for a while before its page closes.
        RunFrames(wayOut == "collect" ? 3 * SECOND : SECOND / 4);
    }
    throw std::runtime_error("the ways out of the pages do not lead to " + in_menuControl);
}

// The first row whose page is shown wins, so a page must stand above those it can cover: with the
// settings open over the menu, the settings are returned. Each row must begin with its way out,
// which AwaitUsablePage returns. Cards are asked first, as they lie in front of the pages.
std::vector<std::string> RandomPlayer::ControlsOfForemostPage() const {
    if (IsAnyCardOpen()) {
        return {"close"};
    }
    static const std::vector<std::pair<Page, std::vector<std::string>>> FRONT_TO_BACK{
        {Page::MessageBox, {"close"}},
        {Page::Developer, {"close"}},
        {Page::RewardCoins, {"collect"}},
        {Page::Settings, {"close", "sound", "privacy", "contact"}},
        {Page::SkinsStoreItemSkinDetail, {"close"}},
        {Page::SkinsStore, {"close", "video", "tab-cars", "tab-eggs"}},
        {Page::RaceEnd, {"restart"}},
        {Page::Race, {"quit", "pedal"}},
        {Page::MainMenu, {"play", "settings", "store", "leaderboard"}},
    };
    // The referee has seen to it that there is one.
    return std::ranges::find_if(FRONT_TO_BACK, [&](const auto& in_row) { return m_referee.IsShown(in_row.first); })
        ->second;
}

std::string RandomPlayer::AwaitUsablePage() {
    constexpr int FRAMES_BETWEEN_LOOKS = 10;
    std::vector<std::string> wanted;
    for (int waited = 0; waited <= PATIENCE; waited += FRAMES_BETWEEN_LOOKS) {
        wanted = ControlsOfForemostPage();
        m_controlsLastSeen = Service<WidgetSystem>().ReachableControls();
        // The race page can outlast the race, and its controls are then no sign of a usable page.
        const bool isRaceOver = m_referee.IsShown(Page::Race) && !m_referee.IsRacing();
        const auto isThere = [&](const std::string& in_name) { return m_controlsLastSeen.contains(in_name); };
        if (!isRaceOver && std::ranges::all_of(wanted, isThere)) {
            return wanted.front();
        }
        RunFrames(FRAMES_BETWEEN_LOOKS);
    }
    throw std::runtime_error(fmt::format("five seconds without a page that offers {}", fmt::join(wanted, ", ")));
}

void RandomPlayer::TryPedal(Vec2 in_pedal) {
    m_input.PressPointer(in_pedal);
    RunFrames(SECOND / 2);
    m_input.ReleasePointer();
    const auto* car = Scene::Current().Find<Game::Car::GameCarController>();
    // Written as a negation so that a speed that is not a number fails too. The car is read only
    // once the race is known to be on.
    if (!m_referee.IsRacing() || !(car->TrackRigidbody().Velocity().x > 1)) {
        throw std::runtime_error("the pedal does not drive the car in a new race");
    }
}

Vec2 RandomPlayer::Aim() {
    // Two times in three the places are looked up afresh. Otherwise an older map serves, and the
    // tap may land where a control has since gone.
    if (m_controlsLastSeen.empty() || !OneIn(3)) {
        m_controlsLastSeen = Service<WidgetSystem>().ReachableControls();
    }
    if (m_controlsLastSeen.empty() || OneIn(6)) {
        return Anywhere();
    }
    return std::next(m_controlsLastSeen.begin(), m_random.Range(0, static_cast<int>(m_controlsLastSeen.size())))
        ->second;
}

/// A held pointer can leave the window.
Vec2 RandomPlayer::Anywhere() {
    // Reaches a twentieth beyond each edge: at a width of 1280, x runs from -64 to 1344. The
    // braces fix the order of the two draws, which the arguments of a call would not.
    return Vec2{m_random.Range(-0.05F, 1.05F), m_random.Range(-0.05F, 1.05F)} * Vec2(Service<Screen>().size);
}

void RandomPlayer::Click(Vec2 in_point) {
    m_input.PressPointer(in_point);
    m_input.ReleasePointer();
}

// Stops early when the game quits, so callers need not check between frames.
void RandomPlayer::RunFrames(int in_count, float in_seconds) {
    for (; in_count > 0 && m_driver.IsRunning(); --in_count) {
        m_driver.RunFrame(in_seconds);
        ++m_frame;
        m_referee.Inspect();
        if (OneIn(FRAMES_BETWEEN_PICTURES)) {
            m_driver.Draw();
        }
    }
}

} // namespace Tervallo::Playtest
