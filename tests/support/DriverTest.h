// The fixture for tests of the whole game: the shipped content, played through the driver on a save folder of its own.
#pragma once

#include "playtest/Driver.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Tervallo::Testing {

class DriverTest : public ::testing::Test {
protected:
    DriverTest() { options.runtime.saveFolder = saveFolder.Path(); }

    /// Started at first use, with `options` as they are then.
    Playtest::Driver& GetDriver();
    /// The normal quit. The next use starts a new game on the same save folder.
    void Quit() { m_driver.reset(); }
    /// Quits, and leaves the save as a kill at this moment would have: as it is on the disk now. Call it inside
    /// ASSERT_NO_FATAL_FAILURE: it fails when nothing has been written yet.
    void QuitAsIfKilledNow();

    /// The folder of a copy of the content that the next game then uses, made at the first call.
    const std::string& ContentCopy();
    /// Replaces a piece of text in one file, in that copy.
    void EditContent(std::string_view file, std::string_view text, std::string_view replacement);

    /// Throws when the driver refuses the command.
    Json Do(std::string_view command);
    void RunFrames(int count);
    Json State() { return Do("state"); }
    /// A list of texts in the state, such as "pages", "labels" or "sounds".
    std::vector<std::string> Texts(std::string_view member);

    /// Runs frames until the state meets the condition, and returns that state. Throws when the time runs out.
    Json RunUntil(const std::function<bool(const Json&)>& condition, int seconds = 10);
    /// Waits until the control can be reached and has come to rest, and gives its place as a script writes it: "X Y".
    std::string RestingPlace(std::string_view control);
    /// Waits until the control can be reached and has come to rest, and puts the pointer down on it.
    void Press(std::string_view control) { Do("down " + RestingPlace(control)); }
    void Tap(std::string_view control);
    /// From the main menu.
    void StartRace();

    LogCapture log;
    TemporaryFolder saveFolder;
    App::Application::Options options;

private:
    TemporaryFolder m_editedContent;
    std::unique_ptr<Playtest::Driver> m_driver;
};

} // namespace Tervallo::Testing
