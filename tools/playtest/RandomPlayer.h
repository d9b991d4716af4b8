// A player without sense or patience, on a machine to match. It taps, drags, scrolls, holds and pauses at any moment,
// while frames stall and the window changes its size. Now and then it comes to its senses, and must find its way from
// wherever it is into a race, without waiting more than five seconds for any page. The same seed plays the same game.
#pragma once

#include "playtest/Driver.h"
#include "playtest/ForgedSave.h"
#include "playtest/Referee.h"

namespace Tervallo::Playtest {

class RandomPlayer {
public:
    /// With or without coins, and with or without a word that waits to be claimed, by the seed's last two bits.
    [[nodiscard]] static ForgedSave SaveFor(const Runtime::Options& in_options);

    RandomPlayer(Driver& in_driver, std::uint64_t in_seed);

    /// Plays at least that many frames, unless the game quits. Throws std::runtime_error at the first fault.
    void Play(int in_frames);

    [[nodiscard]] int FramesPlayed() const { return m_frame; }
    [[nodiscard]] const Referee::Tally& GetTally() const { return m_referee.GetTally(); }

private:
    using Controls = std::map<std::string, Vec2i>;

    void DoAnything();
    void Tap();
    void TapTwiceInOneFrame();
    void Hold();
    void Drag();
    void Scroll();
    void Type();
    void Pause();
    void Stall();
    void Resize();
    void Wait();
    void Drive();

    void ComeToSenses();
    /// Back to the menu, and on by one of its controls until that page is usable. False when the game has quit.
    bool GoThroughMenu(const std::string& in_menuControl, Referee::Page in_goal);
    /// The controls that the foremost page must offer, beginning with the one that leads towards a race.
    [[nodiscard]] std::vector<std::string> ControlsOfForemostPage() const;
    /// Returns that first control, once all of them can be reached.
    std::string AwaitUsablePage();
    void TryPedal(Vec2 in_pedal);

    /// Mostly a control, or where one was a moment ago.
    [[nodiscard]] Vec2 Aim();
    [[nodiscard]] Vec2 Anywhere();
    [[nodiscard]] bool OneIn(int in_count) { return m_random.Range(0, in_count) == 0; }
    void Click(Vec2 in_point);
    void RunFrames(int in_count, float in_seconds = Driver::FRAME_SECONDS);

    Driver& m_driver;
    Input& m_input;
    Referee m_referee;
    Random m_random;
    const Vec2i m_usualSize;
    Controls m_controlsLastSeen;
    int m_frame = 0;
};

} // namespace Tervallo::Playtest
