/*
 * Takes a snapshot of the running game as JSON. DescribeGame asks the scene for the objects it
 * knows, and small helpers turn each part into a value, with positions, speeds and distances
 * rounded on the way. The buttons and labels come from services and are present in every snapshot;
 * the rest depends on what the scene holds. Members are appended one after another, so they come
 * out in the order in which the code adds them.
 */
#include "playtest/GameState.h"

#include "core/ui/UISystem.h"
#include "engine/input/Screen.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/WidgetSystem.h"
#include "modes/GameModeWorld1Endless.h"
#include "vehicle/GameCarController.h"
#include "vehicle/GameParcelEgg.h"

#include <cmath>

namespace Tervallo::Playtest {
namespace {

/// To a thousandth, which keeps the lines readable.
Json Rounded(double in_value) {
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(in_value * 1000) / 1000;
}

Json Pages() {
    Json::Array names;
    for (const Core::UI::EnumUIPageName page : Core::UI::UISystem::DisplayedPages()) {
        names.emplace_back(EnumName(page));
    }
    return names;
}

Json Buttons() {
    Json::Object buttons;
    // The height is counted from the opposite edge in the output: on a screen 720 high, a control
    // at y 700 is reported at 20.
    for (const auto& [name, point] : Service<WidgetSystem>().ReachableControls()) {
        buttons.push_back({name, Json::Array{point.x, Service<Screen>().size.y - point.y}});
    }
    return buttons;
}

Json Labels() {
    const std::vector<std::string> labels = Service<WidgetSystem>().VisibleLabels();
    return Json::Array(labels.begin(), labels.end());
}

// Appends to the caller's object instead of returning one of its own, so these keys stand at the
// top level, while the car and the egg are nested.
void DescribeRace(GameMode::Endless::GameModeWorld1Endless& in_mode, Json::Object& out_state) {
    out_state.insert(out_state.end(), {
                                          {"race", EnumName(in_mode.CurrentState())},
                                          {"score", in_mode.CurrentScore()},
                                          {"best", in_mode.BestScore()},
                                          {"coins", in_mode.GetCurrencyCoinsAmount()},
                                          {"games", in_mode.GetSavedData().PlayedGamesTotal()},
                                          {"scheme", in_mode.EnvironmentID()},
                                          {"distance", Rounded(in_mode.DistanceFromSpawnPoint())},
                                      });
}

Json Car(const Game::Car::GameCarController& in_car) {
    const Vec3 position = in_car.TrackPositionPoint().Position();
    const Vec2 velocity = in_car.TrackRigidbody().Velocity();
    return Json::Object{{"x", Rounded(position.x)},
                        {"y", Rounded(position.y)},
                        {"vx", Rounded(velocity.x)},
                        {"vy", Rounded(velocity.y)}};
}

Json Egg(const Game::Parcel::GameParcelEgg& in_egg) {
    const Vec3 position = in_egg.TrackPositionPoint().Position();
    return Json::Object{{"x", Rounded(position.x)}, {"y", Rounded(position.y)}, {"broken", in_egg.IsDead()}};
}

} // namespace

Json::Object DescribeGame(Scene& in_scene) {
    Json::Object state;
    // Without a UI system the key is missing altogether, which differs from an empty list, where
    // the system is there but shows no page.
    if (in_scene.Find<Core::UI::UISystem>()) {
        state.push_back({"pages", Pages()});
    }
    state.push_back({"buttons", Buttons()});
    state.push_back({"labels", Labels()});
    if (auto* mode = in_scene.Find<GameMode::Endless::GameModeWorld1Endless>()) {
        DescribeRace(*mode, state);
    }
    if (const auto* car = in_scene.Find<Game::Car::GameCarController>()) {
        state.push_back({"car", Car(*car)});
    }
    if (const auto* egg = in_scene.Find<Game::Parcel::GameParcelEgg>()) {
        state.push_back({"egg", Egg(*egg)});
    }
    return state;
}

} // namespace Tervallo::Playtest
