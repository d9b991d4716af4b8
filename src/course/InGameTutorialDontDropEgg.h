// The hint at the start of every race: a message that rides with the car, then one that rides with the egg.
// Times are scaled seconds.
#pragma once

#include "engine/scene/Node.h"

namespace Tervallo::inline Engine {
class Canvas;
}

namespace Tervallo::Game::Level {

class InGameTutorialDontDropEgg final : public Component {
public:
    void Declare(Settings& settings) override;

    void Initialize() {}
    void SetTargets(Handle<Node> in_targetCar, Handle<Node> in_targetParcel);
    void OnLoadGameMode() { DoStep0(); }
    void OnUnloadGameMode() { DoStep0(); }
    void OnReloadGameMode() { DoStep0(); }
    void OnStartRace() { DoStep1(); }
    void OnEndRace() { DoStep0(); }

    /// Hidden.
    void DoStep0();
    /// The first message, with the car.
    void DoStep1();
    /// The second message, with the egg.
    void DoStep2();
    void DoStep3() { DoStep0(); }

private:
    enum class Step { Hidden, FirstMessage, SecondMessage };

    /// After the game mode, so that the hint follows a target that an origin shift has already moved.
    [[nodiscard]] int ExecutionOrder() const override { return 1; }
    void OnCreate() override { DoStep0(); }
    void OnAfterFrame(float in_deltaTime) override;
    void EnterStep(Step in_step, Handle<Node> in_followTarget);

    Handle<Node> m_targetCar;
    Handle<Node> m_targetParcel;
    Handle<Node> m_followTarget;
    Handle<Node> m_canvasGameObject;
    Handle<Canvas> m_canvas;
    Handle<Node> m_message1;
    Handle<Node> m_message2;
    Step m_step = Step::Hidden;
    float m_timeForStep2 = 2;
    float m_timeForStep3 = 2;
    float m_time = 0;
};

} // namespace Tervallo::Game::Level
