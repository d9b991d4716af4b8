/*
 * Starts the windowed game from the command line, shows frames until a quit is requested, and
 * turns the outcome into an exit status.
 */
#include "app/WindowedGame.h"
#include "engine/base/CommandLine.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    using namespace Tervallo;

    App::Application::Options options;
    CommandLine commandLine("Tervallo: hold the mouse button to drive, and don't drop the egg.");
    // Left empty, this makes WindowedGame take the player's own folder.
    commandLine.Add({.name = "--save-dir",
                     .valueName = "DIR",
                     .help = "Keep the progress here, and not in ~/.local/share/Tervallo",
                     .mustName = "a folder"},
                    options.runtime.saveFolder);
    options.Declare(commandLine);
    // A status from the parser ends the program here, before a window opens.
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    // Construction is inside the block too, so a failed start is logged and returns a failure
    // status just as a failing frame does.
    try {
        App::WindowedGame game(options);
        while (game.IsRunning()) {
            game.ShowNextFrame();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
