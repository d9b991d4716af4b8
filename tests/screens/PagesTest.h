// The fixture for tests of the pages: the whole game, with short ways to the places that they start from.
#pragma once

#include "game/GameSystem.h"
#include "support/DriverTest.h"

namespace Tervallo::Testing {

class PagesTest : public DriverTest {
protected:
    /// The first bonus word, and what it pays.
    static constexpr std::string_view WORD = "EGG";
    static constexpr int WORD_REWARD = 100;

    /// Before the game starts.
    void SaveLetters(std::string_view letters) {
        const Json preferences =
            Json::Object{{"GameMode_World1Endless_WordCollector_Collected_Chararacters", Json(letters)}};
        saveFolder.Write("preferences.json", preferences.Dump());
    }

    GameMode::AbstractGameMode& Mode() {
        GetDriver();
        return Game::GameSystem::ActiveGameMode();
    }

    template <class T>
    T& Find() {
        return *GetDriver().GetGame().GetScene().FindAll<T>(true).at(0);
    }

    std::vector<std::string> Pages() { return Texts("pages"); }
    std::vector<std::string> Labels() { return Texts("labels"); }
    int Number(std::string_view member) { return State()[member].AsInt(); }
    bool CanReach(std::string_view control) { return State()["buttons"].Find(control) != nullptr; }

    /// Until that page is the only one, and its entrance is over.
    void WaitForPage(std::string_view page) {
        RunUntil([&](const Json& state) { return state["pages"].Dump() == Json(Json::Array{Json(page)}).Dump(); });
        RunFrames(70);
    }

    /// From the main menu, without moving the car.
    void PlayUntilGameOver() {
        StartRace();
        Tap("quit");
        WaitForPage("RaceEnd");
    }

    /// Down and up within one frame, without waiting for anything.
    void TapAt(const Json& point) {
        Do(fmt::format("down {} {}", point.AsArray()[0].AsInt(), point.AsArray()[1].AsInt()));
        Do("up");
        RunFrames(1);
    }
};

} // namespace Tervallo::Testing
