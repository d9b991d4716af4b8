/*
 * Turns lines of text into play: Execute splits a line into a command and its arguments,
 * RunCommand carries it out, and whatever is thrown on the way becomes the answer's "error". The
 * script and the pilot share a single pointer. SetPedal therefore does nothing while the script
 * holds it, and the pilot decides afresh before each frame. Sounds gather through a callback on
 * the mixer until the next "state" hands them over.
 */
#include "playtest/Driver.h"

#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "engine/widgets/WidgetSystem.h"
#include "modes/GameModeWorld1Endless.h"
#include "playtest/GameState.h"

#include <cmath>

namespace Tervallo::Playtest {
namespace {

using GameMode::Endless::GameModeWorld1Endless;

constexpr std::string_view BLANKS = " \t";

/// The first word, and all that follows the blank after it.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view in_text) {
    // Text of nothing but blanks finds no position, and the minimum then removes all of it instead
    // of running past the end. " down 10 20" gives "down" and "10 20".
    in_text.remove_prefix(std::min(in_text.find_first_not_of(BLANKS), in_text.size()));
    const std::size_t space = in_text.find_first_of(BLANKS);
    return {in_text.substr(0, space), space == std::string_view::npos ? "" : in_text.substr(space + 1)};
}

void Expect(bool in_condition, const char* in_usage) {
    if (!in_condition) {
        throw std::invalid_argument(std::string("expected ") + in_usage);
    }
}

int ReadCount(std::string_view in_text) {
    const std::optional<int> count = ParseInt(in_text);
    Expect(count && *count >= 0, "a whole number, 0 or more");
    return *count;
}

/// Scripts count from the top left, as pictures do.
Vec2 ReadPoint(std::string_view in_text) {
    const auto [first, second] = SplitFirstWord(in_text);
    const std::optional<float> x = ParseFloat(first);
    const std::optional<float> y = ParseFloat(second);
    Expect(x && y && std::isfinite(*x) && std::isfinite(*y), "X Y");
    // The game's y grows upwards: on a screen 600 high, a script's 100 becomes 500.
    return {*x, static_cast<float>(Service<Screen>().size.y) - *y};
}

Key ReadKey(std::string_view in_name) {
    Expect(in_name == "space" || in_name == "backspace", "space or backspace");
    return in_name == "space" ? Key::Space : Key::Backspace;
}

/// No run may depend on the machine that it is made on.
App::Application::Options Isolated(App::Application::Options in_options) {
    in_options.runtime.isNetworkAssumedUp = true;
    return in_options;
}

} // namespace

Driver::Driver(App::Application::Options in_options)
    : m_errorsBefore(Log::ErrorCount()), m_game(Isolated(std::move(in_options))),
      m_mode(m_game.GetScene().Find<GameModeWorld1Endless>()) {
    Service<Mixer>().soundStarted = [this](std::string_view in_name) { m_sounds.emplace_back(in_name); };
}

Driver::~Driver() {
    // The callback holds this object, and m_sounds is destroyed before the game is. A sound
    // started during the quit would otherwise be added to a dead list.
    Service<Mixer>().soundStarted = nullptr;
}

Json Driver::Execute(std::string_view in_line) {
    try {
        if (Trim(in_line) == "state") {
            return TakeState();
        }
        const auto [command, arguments] = SplitFirstWord(in_line);
        // The arguments go on untrimmed because "text" types its blanks too; the other commands
        // use the trimmed copy.
        RunCommand(Trim(command), arguments);
        return Json::Object{};
    } catch (const std::exception& error) {
        return Json::Object{{"error", error.what()}};
    }
}

void Driver::RunCommand(std::string_view in_command, std::string_view in_arguments) {
    Input& input = Service<Input>();
    const std::string_view argument = Trim(in_arguments);
    if (in_command == "frames") {
        RunFrames(ReadCount(argument));
    } else if (in_command == "down") {
        Press(ReadPoint(argument));
    } else if (in_command == "move") {
        input.MovePointer(ReadPoint(argument));
    } else if (in_command == "up" && argument.empty()) {
        input.ReleasePointer();
        m_isScriptPressing = false;
    } else if (in_command == "key") {
        input.PressKey(ReadKey(argument));
    } else if (in_command == "text") {
        input.TypeText(std::string(in_arguments));
    } else if (in_command == "pilot") {
        SwitchPilot(argument);
    } else if (in_command == "pause" && argument.empty()) {
        // No frame runs between the two calls, so the game gets the pause and the return from it,
        // but no time passes while paused.
        m_game.GetScene().SetPaused(true);
        m_game.GetScene().SetPaused(false);
    } else if (in_command == "shot") {
        Expect(!argument.empty(), "a file name");
        // Drawing comes first because it also opens the window that the next line uses.
        Draw();
        m_window->SaveScreenshot(std::string(argument));
    } else {
        Expect(false,
               "frames N, down X Y, move X Y, up, key NAME, text STRING, pilot on|off, pause, shot FILE or state");
    }
}

void Driver::RunFrames(int in_count) {
    // Asked before every frame, so a quit ends the run early and the command still succeeds.
    for (int frame = 0; frame < in_count && IsRunning(); ++frame) {
        RunFrame(FRAME_SECONDS);
    }
}

void Driver::RunFrame(float in_seconds) {
    LetPilotDrive();
    m_game.GetRuntime().Frame(in_seconds);
}

void Driver::Press(Vec2 in_point) {
    // There is one finger, so the pilot lets go of the pedal for as long as the script taps something.
    SetPedal(false);
    // A mouse that is held cannot be pressed again: the game would see the pointer move, and no tap where it lands.
    Expect(!Service<Input>().IsPointerHeld(), "an up first: the pointer is already down");
    // Set only after the checks, so a refused press does not shut out the pilot. It also has to
    // follow SetPedal, which ignores calls while this is true.
    m_isScriptPressing = true;
    Service<Input>().PressPointer(in_point);
}

void Driver::SwitchPilot(std::string_view in_arguments) {
    const auto [setting, lag] = SplitFirstWord(in_arguments);
    // "off" is compared with the whole argument, so "off 5" is refused.
    Expect(setting == "on" || in_arguments == "off", "on, on LAG_MILLISECONDS or off");
    if (setting == "on") {
        // Milliseconds become seconds: "on 150" gives 0.15. A bad lag throws before the pilot is
        // replaced, so the old one stays.
        m_pilot.emplace(lag.empty() ? 0.0F : static_cast<float>(ReadCount(lag)) / 1000);
    } else {
        // The release needs the pedal's position, so it comes before the position is forgotten.
        SetPedal(false);
        m_pedal.reset();
        m_pilot.reset();
    }
}

void Driver::LetPilotDrive() {
    if (!m_pilot) {
        return;
    }
    // Outside a run the pedal is let go and its place forgotten, to be looked up again in the next
    // run. Without a mode there is no state to ask, and the pilot goes on.
    if (m_mode && m_mode->CurrentState() != GameModeWorld1Endless::EnumState::Running) {
        SetPedal(false);
        m_pedal.reset();
        return;
    }
    // The search is repeated each frame until the pedal can be reached; until then SetPedal does
    // nothing.
    if (!m_pedal) {
        const auto controls = Service<WidgetSystem>().ReachableControls();
        if (const auto pedal = controls.find("pedal"); pedal != controls.end()) {
            m_pedal = pedal->second;
        }
    }
    SetPedal(m_pilot->IsPedalDown(m_game.GetScene()));
}

void Driver::SetPedal(bool in_isDown) {
    if (!m_pedal || m_isScriptPressing) {
        return;
    }
    Input& input = Service<Input>();
    // A pointer held elsewhere is released even when the pedal should go down, so that the press
    // below lands on it. One already on the pedal stays held without a new press.
    if (input.IsPointerHeld() && (!in_isDown || input.PointerPosition() != *m_pedal)) {
        input.ReleasePointer();
    }
    if (in_isDown && !input.IsPointerHeld()) {
        input.PressPointer(*m_pedal);
    }
}

void Driver::Draw() {
    if (!m_window) {
        m_window = std::make_unique<Window>(Window::Options{.size = Service<Screen>().size, .isOffscreen = true});
    }
    m_game.GetRuntime().Draw(m_window->GetRenderer());
}

Json Driver::TakeState() {
    Json::Object state = DescribeGame(m_game.GetScene());
    // The exchange empties the list, so each answer has only the sounds since the last one.
    state.push_back({"sounds", std::exchange(m_sounds, {})});
    state.push_back({"objects", m_game.GetScene().NodeCount()});
    // The first count is taken before the game is built, so errors from its start are included.
    state.push_back({"errors", Log::ErrorCount() - m_errorsBefore});
    return state;
}

} // namespace Tervallo::Playtest
