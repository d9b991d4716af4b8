/*
 * Plays the whole game through text commands to the playtest driver and reads its answers as JSON.
 * Do is the way in for commands: State, RunFrames, Press and Tap go through it, and RunUntil
 * alternates State with RunFrames until a condition holds. Options and content edits have to be
 * settled before the first command, because that command creates the driver from `options`.
 */
#include "support/DriverTest.h"

#include <filesystem>

namespace Tervallo::Testing {

Playtest::Driver& DriverTest::GetDriver() {
    if (!m_driver) {
        m_driver = std::make_unique<Playtest::Driver>(options);
    }
    return *m_driver;
}

const std::string& DriverTest::ContentCopy() {
    // The option itself records whether the copy exists: once it points there, later calls copy
    // nothing and earlier edits stay.
    if (options.runtime.contentFolder != m_editedContent.Path()) {
        std::filesystem::copy(options.runtime.contentFolder, m_editedContent.Path(),
                              std::filesystem::copy_options::recursive);
        options.runtime.contentFolder = m_editedContent.Path();
    }
    return m_editedContent.Path();
}

void DriverTest::EditContent(std::string_view file, std::string_view text, std::string_view replacement) {
    ContentCopy();
    std::string edited = m_editedContent.Read(file);
    const std::size_t place = edited.find(text);
    // Without this a text that has since changed in the content would leave the test running on
    // unedited files. Just the first occurrence is replaced.
    if (place == std::string::npos) {
        throw std::runtime_error(fmt::format("{} does not hold {}", file, text));
    }
    m_editedContent.Write(file, edited.replace(place, text.size(), replacement));
}

Json DriverTest::Do(std::string_view command) {
    Json answer = GetDriver().Execute(command);
    if (const Json* error = answer.Find("error")) {
        throw std::runtime_error(fmt::format("{}: {}", command, error->AsText()));
    }
    return answer;
}

void DriverTest::RunFrames(int count) {
    Do(fmt::format("frames {}", count));
}

std::vector<std::string> DriverTest::Texts(std::string_view member) {
    const Json state = State();
    std::vector<std::string> texts;
    for (const Json& text : state[member].AsArray()) {
        texts.push_back(text.AsText());
    }
    return texts;
}

// Time is counted in frames, 60 to a second: the default of 10 seconds is 100 looks, 6 frames
// apart. The first look comes before any frame, so a condition that already holds costs none.
Json DriverTest::RunUntil(const std::function<bool(const Json&)>& condition, int seconds) {
    constexpr int LOOKS_A_SECOND = 10;
    for (int look = 0; look < seconds * LOOKS_A_SECOND; ++look) {
        if (Json state = State(); condition(state)) {
            return state;
        }
        RunFrames(60 / LOOKS_A_SECOND);
    }
    throw std::runtime_error(fmt::format("still waiting after {} seconds, at {}", seconds, State().Dump()));
}

std::string DriverTest::RestingPlace(std::string_view control) {
    std::string lastPlace;
    const Json state = RunUntil([&](const Json& now) {
        const Json* place = now["buttons"].Find(control);
        // The exchange stores this look's place and hands back the last one, so the control must
        // be in the same place at two looks in a row. The first look compares with an empty text
        // and cannot match.
        return place && place->Dump() == std::exchange(lastPlace, place->Dump());
    });
    const Json::Array& point = state["buttons"][control].AsArray();
    return fmt::format("{} {}", point[0].AsInt(), point[1].AsInt());
}

void DriverTest::Tap(std::string_view control) {
    Press(control);
    // The game gets frames with the pointer down before it is lifted, and two more to react.
    RunFrames(2);
    Do("up");
    RunFrames(2);
}

void DriverTest::QuitAsIfKilledNow() {
    // Has to be read before Quit, which overwrites the file.
    const std::string onDisk = saveFolder.Read("preferences.json");
    ASSERT_FALSE(onDisk.empty()) << "nothing was written";
    // The normal quit writes once more.
    Quit();
    saveFolder.Write("preferences.json", onDisk);
}

void DriverTest::StartRace() {
    Tap("play");
    RunUntil([](const Json& state) { return state["race"].AsText() == "Running"; });
}

} // namespace Tervallo::Testing
